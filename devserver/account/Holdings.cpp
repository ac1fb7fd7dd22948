/*
 * Resolves the ids in an account to its records and gathers heroes, cards and formations into the
 * input of the hero formulas. A formation point or a worn slot holds only an id, so it is looked
 * up in the account's lists, and an id that finds nothing is left out. Building a hero's state
 * also asks for the bonds of a formation, which can create that formation's records, so these
 * reads need a mutable account.
 */
#include "devserver/account/Holdings.h"

#include "devserver/Records.h"
#include "devserver/Refusal.h"

namespace devserver {
namespace {

using proto::arming::ArmingGPB;
using proto::general::GeneralGPB;

constexpr int kSlots = 7;

// The type is checked before the map is touched, so a refused number leaves no entry behind. The
// campaign's record is copied by value before the new entry is made, and the type is set last
// because the assignment overwrites the whole record.
template <class Record>
Record& ofType(google::protobuf::Map<std::int32_t, Record>& byType, int type) {
    require(proto::lineup::LineupType_IsValid(type), proto::error::PARAM);
    if (!byType.contains(type)) {
        const Record campaigns = byType[proto::lineup::pve];
        byType[type] = campaigns;
        byType[type].set_type(type);
    }
    return byType[type];
}

} // namespace

GeneralGPB* findHero(state::Account& account, std::int64_t id) {
    return findRecord(*account.mutable_heroes(), &GeneralGPB::id, id);
}

GeneralGPB* findHeroOfTemplate(state::Account& account, int templateId) {
    return findRecord(*account.mutable_heroes(), &GeneralGPB::generalid, templateId);
}

ArmingGPB* findArming(state::Account& account, std::int64_t id) {
    return findRecord(*account.mutable_armings(), &ArmingGPB::id, id);
}

ArmingGPB* findArmingOfTemplate(state::Account& account, int templateId) {
    return findRecord(*account.mutable_armings(), &ArmingGPB::armingid, templateId);
}

int itemCount(const state::Account& account, int templateId) {
    return account.items().contains(templateId) ? account.items().at(templateId) : 0;
}

bool isUnwornPiece(const proto::arming::ArmingGPB& record, int templateId) {
    return record.type() == proto::arming::ARMING_CARD && record.armingid() == templateId && record.state() == kFree;
}

proto::lineup::LineupGPB& lineupOf(state::Account& account, int type) {
    return ofType(*account.mutable_lineups(), type);
}

proto::arming::SkillCardLocGPB& cardCaseOf(state::Account& account, int type) {
    return ofType(*account.mutable_cardcases(), type);
}

// Points and slots name records by account id, while the result holds template ids and stars.
formulas::Company companyOf(state::Account& account, int type) {
    formulas::Company company;
    for (const auto& point : lineupOf(account, type).point()) {
        if (const auto* hero = findHero(account, point.generalid()))
            company.heroes.push_back({hero->generalid(), hero->star()});
    }
    for (const auto& slot : cardCaseOf(account, type).cards()) {
        if (const auto* card = findArming(account, slot.armingid()))
            company.cards.push_back({card->armingid(), card->star()});
    }
    return company;
}

// The slot number is the field number in the message, read by reflection, so the slots must stay
// int64 fields under those numbers.
std::int64_t pieceIn(const proto::general::GeneralArmings& slots, int slot) {
    const auto* field = proto::general::GeneralArmings::descriptor()->FindFieldByNumber(slot);
    return field ? slots.GetReflection()->GetInt64(slots, field) : 0;
}

formulas::HeroState heroStateOf(state::Account& account, const GeneralGPB& hero, int type) {
    formulas::HeroState state{hero.generalid(), hero.grade(), hero.star(), hero.soldiersgrade()};
    for (const auto& skill : hero.lev()) state.skills[skill.id()] = skill.lev();
    // Empty slots are skipped, so a position in either list does not tell the slot: pieces in
    // slots 2 and 5 become entries 0 and 1.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (const ArmingGPB* piece = findArming(account, pieceIn(hero.arming(), slot)))
            state.armings.push_back(piece->armingid());
        if (const ArmingGPB* piece = findArming(account, pieceIn(hero.newarming(), slot)))
            state.newArmings.push_back({piece->armingid(), piece->grade()});
    }
    state.company = companyOf(account, type);
    return state;
}

} // namespace devserver
