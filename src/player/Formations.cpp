/*
 * Answers which heroes and skill cards stand where, from two maps by formation type that server
 * replies fill. The queries fetch a type's places through placesOf and then search them by place
 * or by id. The lists of placed and benched heroes filter the collections with those same queries,
 * so they follow the latest stored record. Storing a record replaces what was held for its type
 * and leaves the other types alone.
 */
#include "player/Formations.h"

#include "core/Context.h"
#include "player/Collections.h"
#include "protocol/initialLineup.pb.h"
#include "protocol/transcode.pb.h"

namespace player {
namespace {

using Places = std::map<int, Id>;

// The member pointer lets one lookup serve both the heroes' cells and the cards' slots. An absent
// type yields an empty map, so callers need no check of their own. That map is static because the
// function returns a reference, which must outlive the call.
template <class Record>
const Places& placesOf(const std::map<int, Record>& byType, int type, Places Record::*places) {
    static const Places kNone;
    const auto found = byType.find(type);
    return found == byType.end() ? kNone : found->second.*places;
}

std::optional<Id> occupant(const Places& places, int place) {
    const auto found = places.find(place);
    return found == places.end() ? std::nullopt : std::optional(found->second);
}

// Walks the places in ascending order, so an id that stood in two places would be reported at the
// lower one.
std::optional<int> placeOf(const Places& places, Id id) {
    for (const auto& [place, standing] : places) {
        if (standing == id) return place;
    }
    return std::nullopt;
}

} // namespace

Formations::Formations(core::Context& context, const Collections& collections)
    : m_context(context), m_collections(collections) {
    using namespace proto;
    context.socket.bind<lineup::STCAllLineups>(code::LINEUP_GET_MEMBER_LINEUPS, [this](const auto& reply) {
        for (const auto& record : reply.lineups()) store(record);
    });
    context.socket.bind<arming::STCGetCardLoc>(code::ARMING_GET_SKILL_CARD_LOCATION, [this](const auto& reply) {
        // Stored before the signal, so that listeners working out bonds and forces already see the
        // new cards.
        for (const auto& record : reply.cards()) store(record);
        cardCaseArrived();
    });
    context.socket.bind<lineup::STCGetInitialLineup>(code::LINEUP_GET_INITIALLINEUP, [this](const auto& reply) {
        store(reply.generals());
        store(reply.cards());
        // Both halves are in place before listeners run, and the guide is told last, once they
        // have returned.
        initialLineupArrived();
        m_context.guide.screenReady();
    });
}

bool Formations::isUpStateGeneral(Id heroId, int type) const {
    return placeOf(placesOf(lineUp, type, &PlayerLineUp::location), heroId).has_value();
}

std::optional<Id> Formations::getUpLineGeneralId(int cell, int type) const {
    return occupant(placesOf(lineUp, type, &PlayerLineUp::location), cell);
}

bool Formations::isUpStateSkill(Id cardId, int type) const {
    return getUpStateSkillIndex(cardId, type).has_value();
}

std::optional<Id> Formations::getUpLineSkillid(int slot, int type) const {
    return occupant(placesOf(cardCase, type, &PlayerCardCase::line), slot);
}

std::optional<int> Formations::getUpStateSkillIndex(Id cardId, int type) const {
    return placeOf(placesOf(cardCase, type, &PlayerCardCase::line), cardId);
}

std::vector<HeroPtr> Formations::placedHeroes(int type) const {
    return m_collections.heroes().where(
        [&](const Card& hero) { return hero.isOwned() && isUpStateGeneral(hero.id, type); });
}

// Owned heroes missing from the type's cells. For a type that has not arrived, that is every owned
// hero.
std::vector<HeroPtr> Formations::benchedHeroes(int type) const {
    return m_collections.heroes().where(
        [&](const Card& hero) { return hero.isOwned() && !isUpStateGeneral(hero.id, type); });
}

std::vector<ArmingPtr> Formations::placedSkillCards(int type) const {
    return m_collections.skillCards().where(
        [&](const Card& card) { return card.isOwned() && isUpStateSkill(card.id, type); });
}

void Formations::store(const proto::lineup::LineupGPB& record) {
    // Filled by position: id, name, describe, openNmber. Reordering the fields of PlayerLineUp
    // would need the same change here. The cells start empty and are added below.
    PlayerLineUp formation{record.lineupid(), record.name(), record.describe(), record.opennmber()};
    for (const auto& point : record.point()) formation.location[point.location()] = point.generalid();
    lineUp[record.type()] = std::move(formation);
}

void Formations::store(const proto::arming::SkillCardLocGPB& record) {
    PlayerCardCase cards;
    for (const auto& card : record.cards()) cards.line[card.location()] = card.armingid();
    cardCase[record.type()] = std::move(cards);
}

void Formations::CTSgetCardCase() {
    m_context.socket.send(proto::code::ARMING_GET_SKILL_CARD_LOCATION, proto::arming::CTSGetCardLoc());
}

void Formations::CTSGetInitialLineup(int type) {
    proto::lineup::CTSGetInitialLineup request;
    request.set_type(type);
    m_context.socket.send(proto::code::LINEUP_GET_INITIALLINEUP, request);
}

} // namespace player
