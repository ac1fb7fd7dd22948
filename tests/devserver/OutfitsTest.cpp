/*
 * Covers what a hero wears: putting pieces on, taking them off, the reasons for a refusal, and
 * strengthening a piece for gold. The fixture picks a suitable kind from the tables, grants a
 * piece of it to the account, and sends requests by hero and piece id. Gear and advance pieces go
 * into two separate sets of slots, and the tests check both, along with the state stored on the
 * piece. Tests keep ids rather than references, because replies may move the pieces.
 */
#include <algorithm>

#include "devserver/StandInTest.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "protocol/award.pb.h"
#include "protocol/general.pb.h"
#include "tables/EquipGrow.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"

namespace {

using namespace proto::error;
using proto::arming::ArmingGPB;
using proto::general::GeneralGPB;
using tables::Equipment;
namespace code = proto::code;

class StandInOutfitsTest : public support::StandInTest {
protected:
    // Looked up through the session at each call, so the first hero is current after every
    // request.
    GeneralGPB& hero() { return session().account().mutable_heroes()->at(0); }
    int heroClass() { return tables().getGeneralDataByKey(hero().generalid())->soldierType; }

    /// Class gear for that slot, of the hero's class or not, that a hero of `level` may wear or not.
    const Equipment& gear(int slot, bool ownClass = true, bool wearable = true) {
        for (const Equipment& kind : tables().equipDataInfo()) {
            // Comparing each condition with its flag turns it round when the flag is false:
            // ownClass false asks for another class, and wearable false for gear above the hero's
            // level. The first match in table order is taken.
            if (kind.isWornGear() && kind.type == slot && (kind.soldiertype == heroClass()) == ownClass &&
                (kind.openGrade <= hero().grade()) == wearable)
                return kind;
        }
        // Stops the test when the tables hold no such kind, as there is nothing a reference could
        // be returned to.
        throw std::logic_error("no such gear");
    }
    ArmingGPB& give(int templateId) {
        // Goes through a grant, so the piece enters the account the way the server's awards do.
        devserver::Grant(context, session().account()).add(proto::award::ARMING, 1, templateId).take(session());
        // Relies on the grant adding the new piece at the end of the list.
        return session().account().mutable_armings()->at(session().account().armings_size() - 1);
    }
    support::FrameLog wear(std::int64_t heroId, std::int64_t pieceId) {
        proto::general::CTSequip message;
        message.set_generalid(heroId);
        message.set_amringid(pieceId);
        return request(code::GENERAL_EQUIP, message);
    }
    support::FrameLog takeOff(std::int64_t heroId, std::int64_t pieceId) {
        proto::general::CTSunequip message;
        message.set_generalid(heroId);
        message.set_amringid(pieceId);
        return request(code::GENERAL_UNEQUIP, message);
    }
    support::FrameLog strengthen(std::int64_t pieceId, int count) {
        proto::arming::CTSStrengthen message;
        message.set_armingid(pieceId);
        message.set_count(count);
        return request(code::ARMING_STRENGTHEN, message);
    }
};

TEST_F(StandInOutfitsTest, GearGoesIntoItsSlotAndComesOffAgain) {
    logIn(20);
    const std::int64_t pieceId = give(gear(2).id).id();
    const auto& reply = wear(hero().id(), pieceId).last<proto::general::STCequip>(code::GENERAL_EQUIP);
    EXPECT_EQ(reply.generalid(), hero().id());
    EXPECT_EQ(reply.amringid(), pieceId);
    // Slot 2 of the gear is armingid2 in newarming. The set called arming, which belongs to the
    // advance pieces, must stay untouched.
    EXPECT_EQ(hero().newarming().armingid2(), pieceId);
    EXPECT_FALSE(hero().arming().has_armingid2());
    EXPECT_EQ(devserver::findArming(session().account(), pieceId)->state(), devserver::kInUse);

    const auto& off = takeOff(hero().id(), pieceId).last<proto::general::STCunequip>(code::GENERAL_UNEQUIP);
    EXPECT_EQ(off.amringid(), pieceId);
    EXPECT_EQ(hero().newarming().armingid2(), 0);
    EXPECT_EQ(devserver::findArming(session().account(), pieceId)->state(), devserver::kFree);
    // The piece is free again by now, so taking it off a second time is refused.
    EXPECT_EQ(refusalIn(takeOff(hero().id(), pieceId)), ARMING_NOT_STATE);
}

TEST_F(StandInOutfitsTest, AnAdvancePieceGoesIntoTheAdvanceSlots) {
    auto& account = logIn(20);
    // Dereferenced without a check, so a new account must hold an advance piece. The star test
    // leaves out cards that are only fragments.
    const auto& piece = *std::ranges::find_if(account.armings(), [](const ArmingGPB& record) {
        const Equipment* kind = tables().getArmingDataByKey(record.armingid());
        return kind && !kind->isWornGear() && record.star() > 0;
    });
    const Equipment& kind = *tables().getArmingDataByKey(piece.armingid());
    wear(hero().id(), piece.id()).last<proto::general::STCequip>(code::GENERAL_EQUIP);
    // The kind's type doubles as the field number of its slot in GeneralArmings, so a piece of
    // type 3 is read from field number 3.
    EXPECT_EQ(hero().arming().GetReflection()->GetInt64(
                  hero().arming(), proto::general::GeneralArmings::descriptor()->FindFieldByNumber(kind.type)),
              piece.id());
    // The gear set may be present as long as it is empty.
    EXPECT_FALSE(hero().has_newarming() && hero().newarming().ByteSizeLong() > 0);
}

TEST_F(StandInOutfitsTest, WearingIsRefusedForAnythingThatDoesNotFit) {
    logIn(20);
    const std::int64_t worn = give(gear(1).id).id();
    // A second piece of the same kind, so that only the occupied slot can stand in its way.
    const std::int64_t second = give(gear(1).id).id();
    wear(hero().id(), worn).last<proto::general::STCequip>(code::GENERAL_EQUIP);
    // These two use slots 3 and 4, which are still empty, so an occupied slot cannot be the cause
    // of their refusal.
    const std::int64_t otherClass = give(gear(3, false).id).id();
    const std::int64_t tooHigh = give(gear(4, true, false).id).id();
    // No star is set, which makes this a hero of fragments. It shares the first hero's template,
    // so class does not decide the case.
    GeneralGPB& fragments = *session().account().add_heroes();
    fragments.set_id(context.database.newId());
    fragments.set_generalid(hero().generalid());
    fragments.set_grade(1);
    const struct {
        const char* what;
        std::int64_t heroId;
        std::int64_t pieceId;
        int refusal;
    } cases[]{
        {"the slot is taken", hero().id(), second, ARMING_NOT_STATE},
        {"the piece is worn", hero().id(), worn, ARMING_NOT_STATE},
        {"another class", hero().id(), otherClass, GENERAL_NOT_TYPE},
        {"above the hero's level", hero().id(), tooHigh, GENERAL_NOT_MORE_MEMBER_GRADE},
        {"no such piece", hero().id(), 987654321, ARMING_CNT_LACK},
        {"no such hero", 987654321, second, GENERAL_CNT_LACK},
        {"a hero of fragments", fragments.id(), second, GENERAL_CNT_LACK},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(refusalIn(wear(refused.heroId, refused.pieceId)), refused.refusal) << refused.what;
    // This piece was refused above and never put on, so it cannot be taken off.
    EXPECT_EQ(refusalIn(takeOff(hero().id(), second)), ARMING_NOT_STATE);
}

TEST_F(StandInOutfitsTest, StrengtheningChargesEachStepBeforeTheReplyAndStopsAtThePlayersLevel) {
    auto& account = logIn(20);
    const std::int64_t pieceId = give(gear(5).id).id();
    // Found again each time: the stand-in's replies may move the account's pieces.
    const auto piece = [&]() -> ArmingGPB& {
        return *std::ranges::find(*account.mutable_armings(), pieceId, &ArmingGPB::id);
    };
    const int quality = tables().getArmingDataByKey(piece().armingid())->character;
    const auto& grow = tables().equipGrow();
    const std::int64_t goldBefore = account.member().silvercoin();

    const auto answer = strengthen(piece().id(), 5);
    EXPECT_THAT(answer.codes(), testing::ElementsAre(code::AWARD, code::ARMING_STRENGTHEN));
    const auto award = answer.last<proto::award::AwardRes>(code::AWARD);
    const auto& cost = award.awardentry().awarditems(0);
    std::int64_t five = 0;
    // The price depends on the level a step starts from, so five steps from 0 pay for levels 0 to
    // 4.
    for (int level = 0; level < 5; ++level) five += grow.getUpGold(quality, level);
    // The whole charge is reported as one negative line, not as five.
    EXPECT_EQ(cost.value(), -five);
    EXPECT_EQ(answer.last<proto::arming::STCStrengthen>(code::ARMING_STRENGTHEN).grade(), 5);
    EXPECT_EQ(account.member().silvercoin(), goldBefore - five);

    piece().set_grade(18);
    // Five steps from 18 would reach 23, but the player's level is 20, so only two are taken and
    // the request still succeeds.
    EXPECT_EQ(strengthen(piece().id(), 5).last<proto::arming::STCStrengthen>(code::ARMING_STRENGTHEN).grade(), 20);
    EXPECT_EQ(refusalIn(strengthen(piece().id(), 1)), ARMING_NOT_MORE_MEMBER_GRADE);
    piece().set_grade(0);
    // A count of 3 is refused, while 1 and 5 are accepted as counts; the piece is at 0, so the
    // level cap is not the cause.
    EXPECT_EQ(refusalIn(strengthen(piece().id(), 3)), ARMING_NOT_TYPE);
    // One gold short of the first step, which must leave the grade at 0.
    account.mutable_member()->set_silvercoin(grow.getUpGold(quality, 0) - 1);
    EXPECT_NE(refusalIn(strengthen(piece().id(), 1)), 0);
    EXPECT_EQ(piece().grade(), 0);
}

} // namespace
