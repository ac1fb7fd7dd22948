/*
 * Moves heroes between formation cells and skill cards between the slots of a card case. Both
 * handlers read the stored places into an ordered map from place to id, change that map through
 * takeOff or moveTo, and write it back whole. The state of the moved hero or card, and of one it
 * pushes out, is updated along with the places.
 */
#include "devserver/formation/Placements.h"

#include <algorithm>
#include <map>
#include <optional>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Holdings.h"
#include "formulas/CardSlots.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

using namespace proto;
using Id = std::int64_t;
using Places = std::map<int, Id>;

constexpr int kCells = 9;
constexpr std::size_t kMostHeroes = 5;

// Searches by id, not by place, and gives back the place that was freed, or nothing if the id
// stood nowhere.
std::optional<int> takeOff(Places& places, Id id) {
    const auto found = std::ranges::find(places, id, &Places::value_type::second);
    if (found == places.end()) return std::nullopt;
    return places.extract(found).key();
}

// At most one of the two is set by moveTo: an occupant is displaced only when the newcomer had no
// place to offer in exchange.
struct Move {
    std::optional<int> from;
    std::optional<Id> displaced;
};

// With A on 1 and B on 2, moving A to 2 puts B on 1. Moving C there from the list displaces B
// instead. Since the id is taken off first, dropping it on its own place finds the target empty
// and changes nothing.
Move moveTo(Places& places, Id id, int target) {
    Move move{takeOff(places, id), std::nullopt};
    if (places.contains(target)) {
        if (move.from) {
            places[*move.from] = places[target];
        } else {
            move.displaced = places[target];
        }
    }
    places[target] = id;
    return move;
}

} // namespace

Placements::Placements(Context& context) {
    context.socket.bind(code::LINEUP_ALTER_GENERAL_LOCATION, this, &Placements::placeHero);
    context.socket.bind(code::ARMING_UPDATE_SKILL_CARD_LOCATION, this, &Placements::placeSkillCard);
}

void Placements::placeHero(Session& session, const lineup::CTSAlterGeneralLocation& request) {
    state::Account& account = session.account();
    const Id heroId = request.location().generalid();
    const int cell = request.location().location();
    const auto* hero = findHero(account, heroId);
    require(hero && hero->star() > 0, error::GENERAL_CNT_LACK);
    // Cells run from 1 to 9; 0 asks for the hero to be taken off.
    require(cell >= 0 && cell <= kCells, error::LINEUP_NOT_LOCATION);

    lineup::STCAlterGeneralLocation reply;
    // Sets a hero's state in the account and lists it in the reply, so that the client learns of
    // both the moved and the displaced hero.
    const auto setState = [&](Id id, int state) {
        if (auto* record = findHero(account, id)) record->set_state(state);
        auto& update = *reply.mutable_update()->add_generalstates();
        update.set_generalid(id);
        update.set_state(state);
    };

    auto& formation = lineupOf(account, request.type());
    Places cells;
    for (const auto& point : formation.point()) cells[point.location()] = point.generalid();
    if (cell == 0) {
        takeOff(cells, heroId);
    } else if (const auto displaced = moveTo(cells, heroId, cell).displaced) {
        setState(*displaced, kFree);
    }
    setState(heroId, cell == 0 ? kFree : kInUse);
    require(!cells.empty(), error::LINEUP_NOT_ONE_GENERAL);
    // Counted after the move: a newcomer on an empty cell beside five heroes makes six and is
    // refused, while one replacing an occupant keeps the count at five.
    require(cells.size() <= kMostHeroes, error::LINEUP_GENERAL_NOT_LINEUP_CONT);

    for (const auto& [place, id] : cells) {
        auto& point = *reply.add_location();
        point.set_location(place);
        point.set_generalid(id);
    }
    *formation.mutable_point() = reply.location();
    reply.set_lineupid(formation.lineupid());
    reply.set_type(request.type());
    session.reply(reply);
}

void Placements::placeSkillCard(Session& session, const arming::CTSUpdateSkillCardLocation& request) {
    state::Account& account = session.account();
    auto* card = findArming(account, request.armingid());
    require(card && card->type() == arming::SKILL_CARD && card->star() > 0, error::ARMING_CNT_LACK);
    // Card slots count from 0, unlike the cells, so the number of open slots is itself out of
    // range.
    require(request.location() >= 0 && request.location() < formulas::openCardSlots(account.member().grade()),
            error::LINEUP_NOT_LOCATION);

    auto& cardCase = cardCaseOf(account, request.type());
    Places slots;
    for (const auto& slot : cardCase.cards()) slots[slot.location()] = slot.armingid();
    Move move;
    if (request.state() == kInUse) {
        move = moveTo(slots, card->id(), request.location());
        if (auto* displaced = findArming(account, move.displaced.value_or(0))) displaced->set_state(kFree);
    } else {
        takeOff(slots, card->id());
    }
    card->set_state(request.state() == kInUse ? kInUse : kFree);

    cardCase.clear_cards();
    for (const auto& [place, id] : slots) {
        auto& slot = *cardCase.add_cards();
        slot.set_location(place);
        slot.set_armingid(id);
    }

    arming::STCUpdateSkillCardLocation reply;
    reply.set_location(request.location());
    reply.set_armingid(card->id());
    reply.set_state(card->state());
    reply.set_type(request.type());
    // Slot 0 is a real place, so -1 says that there was no earlier slot to swap with. It is also
    // sent when a card is taken off.
    reply.set_onelocaltion(move.from.value_or(-1));
    session.reply(reply);
}

} // namespace devserver
