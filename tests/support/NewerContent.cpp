/*
 * Puts records with unknown template ids into an account before its login, in the places where
 * known ones stood. A new hero takes over the first hero's cell and a new card takes slot 0 of the
 * case, while those they replace become free. The remaining records are worn or lie in the bag.
 */
#include "support/NewerContent.h"

#include "devserver/account/Holdings.h"
#include "devserver/state.pb.h"

namespace support {
namespace {

using devserver::kFree;
using devserver::kInUse;

proto::arming::ArmingGPB& addArming(devserver::state::Account& account, std::int64_t id, int type, int offset,
                                    int state) {
    auto& record = *account.add_armings();
    record.set_id(id);
    record.set_type(type);
    // Offsets keep the templates distinct: offset 3 gives 990004.
    record.set_armingid(NewerContent::kTemplate + offset);
    record.set_grade(3);
    record.set_star(2);
    record.set_state(state);
    return record;
}

} // namespace

void NewerContent::addTo(devserver::state::Account& account) {
    using namespace proto::arming;
    // The account must already have a hero. The reference stays valid when another is added below,
    // because a repeated message field keeps its elements in place as it grows.
    auto& first = *account.mutable_heroes(0);
    first.mutable_newarming()->set_armingid1(kWornPiece);
    addArming(account, kWornPiece, ARMING_CARD, 1, kInUse);
    addArming(account, kPiece, ARMING_CARD, 2, kFree);
    addArming(account, kItemCard, ARMING_ITEM, 4, kFree);

    auto& hero = *account.add_heroes();
    hero.set_id(kHero);
    hero.set_generalid(kTemplate);
    hero.set_grade(first.grade());
    hero.set_star(2);
    hero.set_state(kInUse);
    for (auto& point : *devserver::lineupOf(account, proto::lineup::pve).mutable_point()) {
        // Only the cell that held the first hero changes hands. If the hero stood nowhere, the new
        // one gets no cell.
        if (point.generalid() != first.id()) continue;
        first.set_state(kFree);
        point.set_generalid(kHero);
    }

    addArming(account, kCard, SKILL_CARD, 3, kInUse);
    for (auto& slot : *devserver::cardCaseOf(account, proto::lineup::pve).mutable_cards()) {
        if (slot.location() != 0) continue;
        // The slot may name no card that the account has; then there is nothing to free.
        if (auto* card = devserver::findArming(account, slot.armingid())) card->set_state(kFree);
        slot.set_armingid(kCard);
    }
}

} // namespace support
