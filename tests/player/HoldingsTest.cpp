/*
 * Checks how changes to heroes, cards, items, mail, cooldowns and weapons reach the player's state
 * and its red dots. The tests mostly give exactly one unit too little, expect a dark dot, then add
 * the missing unit and expect a lit one. Grants go through the account and the server's push,
 * while change() edits the hero with the function that also takes the server's updates, so the
 * dots follow in both cases.
 */
#include "PlayerTest.h"
#include "player/HeroStats.h"
#include "player/Upgrades.h"
#include "protocol/arming.pb.h"
#include "protocol/artifact.pb.h"
#include "protocol/cd.pb.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/email.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/StarUp.h"

using namespace testing;
using namespace proto::award;
namespace code = proto::code;

namespace {

/// A level 1 account without gold and without the growth materials of a new account, for which no red dot is lit.
class HoldingsTest : public PlayerTest {
protected:
    HoldingsTest() {
        // Starting from no silver and no materials lets the tests hold exact amounts, so that one
        // unit decides.
        logIn({.level = 1, .edit = [](auto& account) {
                   account.mutable_member()->set_silvercoin(0);
                   support::withoutGrowthMaterials(account);
               }});
    }
    bool isLit(int dot) { return player().redSpots.isLit(dot); }
    // Looks the hero up anew on each call; the tests work on the first one of the account.
    player::HeroPtr hero() { return player().cards.heroes().all().front(); }
    void change(const std::function<void(player::PlayerGeneralCard&)>& edit) {
        player().cards.refreshGeneralFromService(hero()->id, edit);
    }
};

TEST_F(HoldingsTest, EnoughFragmentsLightTheDotOfAHeroOrACard) {
    const auto& newHero = tables().generalDataInfo().at(600005);
    const auto& newCard = tables().skillCardDataInfo().at(506);
    // add() takes the count before the id, unlike the braces of awardPush(), which take the id
    // first.
    deliver(grant().add(GENERAL, newHero.patch - 1, newHero.id).add(ARMING, newCard.patch - 1, newCard.id));
    EXPECT_FALSE(isLit(player::kHeroDot) || isLit(player::kSkillCardStarDot));
    EXPECT_THAT(player().cards.ownedHeroes(), SizeIs(2)) << "fragments are no hero";
    deliver(grant().add(GENERAL, 1, newHero.id).add(ARMING, 1, newCard.id));
    EXPECT_TRUE(isLit(player::kHeroDot));
    EXPECT_TRUE(isLit(player::kSkillCardStarDot));
}

TEST_F(HoldingsTest, AffordableSkillLightsTheHeroDot) {
    change([](auto& hero) {
        hero.grade = 10;
        // One skill already stands at the hero's grade of 10, so the other one decides. The dot
        // stays dark at 139 silver and lights at 140.
        hero.soldiersGrade = 3;
        hero.skills = {{1, 3}, {hero.kMainSkill, 10}};
    });
    deliver(grant().add(SILVER, 139));
    EXPECT_FALSE(isLit(player::kHeroDot));
    deliver(grant().add(SILVER, 1));
    EXPECT_TRUE(isLit(player::kHeroDot));

    // Now the main skill is the one left to raise. The 140 silver are still there, but the dot
    // also waits for the third skill stone.
    change([](auto& hero) { hero.skills = {{1, 10}, {hero.kMainSkill, 5}}; });
    deliver(grant().add(ITEM, 2, tables::item::kSkillStone));
    EXPECT_FALSE(isLit(player::kHeroDot));
    deliver(grant().add(ITEM, 1, tables::item::kSkillStone));
    EXPECT_TRUE(isLit(player::kHeroDot));
}

TEST_F(HoldingsTest, ClassGearLightsTheDotUntilItIsWornAndThenAddsForce) {
    const int heroClass = tables().generalDataInfo().at(hero()->templateId).soldierType;
    // Relies on the table having a piece of type 1 for this class, since the result is used
    // without a check.
    const auto gear = std::ranges::find_if(tables().equipDataInfo(), [&](const tables::Equipment& piece) {
        return piece.isWornGear() && piece.fits(heroClass) && piece.type == 1;
    });
    // Raises the hero to the grade that the piece asks for, at least 1. This comes before the
    // force is measured, so that the later gain is due to the gear alone.
    change([&](auto& hero) { hero.grade = std::max(gear->openGrade, 1); });
    const auto force = getRoleFightingForcePve(player());
    deliver(grant().add(ARMING, 1, gear->id));
    EXPECT_TRUE(isLit(player::kHeroDot));

    const player::Id id = player().cards.unwornEquipment().at(0)->id;
    // Wearing is recorded on both sides, as the state of the piece and as its id in the hero's
    // slot for that type. A change to one alone would leave them contradicting each other.
    player().cards.refreshArmingFromService(id, [](auto& piece) { piece.state = player::Card::kInUse; });
    change([&](auto& hero) { hero.newArmings[gear->type] = id; });
    EXPECT_FALSE(isLit(player::kHeroDot));
    EXPECT_GT(getRoleFightingForcePve(player()), force);
}

TEST_F(HoldingsTest, StarUpNeedsEveryOneOfItsCosts) {
    const auto& gate = tables().upStarConditon().at(hero()->star);
    const auto& step = *tables().generalUpStarInfo().at(hero()->templateId).stepFrom(hero()->star);
    auto granted = grant();
    for (const auto& item : step.needItem) granted.add(ITEM, item.count, item.id);
    // The account had no silver, so it now holds exactly the price and the later -1 makes it one
    // short.
    deliver(granted.add(SILVER, gate.gold));
    const auto canWith = [&](int grade, int patch) {
        // Works on a copy, so trying out a grade and a fragment count leaves the stored hero as it
        // is.
        auto candidate = *hero();
        candidate.grade = grade;
        candidate.patch = patch;
        return isHeroCanUpStar(player(), candidate);
    };
    EXPECT_TRUE(canWith(gate.needLv, step.fragment));
    EXPECT_FALSE(canWith(gate.needLv - 1, step.fragment));
    EXPECT_FALSE(canWith(gate.needLv, step.fragment - 1));
    deliver(grant().add(SILVER, -1));
    EXPECT_FALSE(canWith(gate.needLv, step.fragment));
}

TEST_F(HoldingsTest, TierAdvanceNeedsEverySlotFilledAndItsMaterials) {
    const auto& advance = *tables().generalDataInfo().at(hero()->templateId).advanceTo(1);
    auto granted = grant();
    // Materials are granted before any slot is filled, so within the loop only the empty slots can
    // keep the dot dark.
    for (const auto& material : advance.use) granted.add(material);
    deliver(granted);
    for (int slot = 1; slot <= std::ssize(advance.equipWear); ++slot) {
        EXPECT_FALSE(isLit(player::kHeroDot)) << slot;
        // Slots count from 1. Any id fills a slot here, even one that belongs to no card held.
        change([&](auto& hero) { hero.armings[slot] = kUnknown; });
    }
    EXPECT_TRUE(isLit(player::kHeroDot));
    deliver(grant().add(ITEM, -1, tables::item::kTierStone));
    EXPECT_FALSE(isLit(player::kHeroDot));
}

TEST_F(HoldingsTest, FreeDrawLightsItsDotAndTheNextIsAskedForWhenDue) {
    proto::chooseCard::STCGetInfo draws;
    draws.add_gpb()->set_type(proto::chooseCard::gold_one);
    // No waiting time is set for this draw, and its count of -1 still makes it a free one. The
    // diamond draw has a waiting time and stays dark.
    draws.mutable_gpb(0)->set_freecount(-1);
    draws.add_gpb()->set_type(proto::chooseCard::diamond_one);
    draws.mutable_gpb(1)->set_freetime(5000);
    push(code::CHOOSE_CARD_GET_INFO, draws);
    EXPECT_TRUE(isLit(player::kFreeGoldDrawDot) && isLit(player::kFreeDrawDot));
    EXPECT_FALSE(isLit(player::kFreeDiamondDrawDot));
    // Without a reply the list stays as it is, so the request can be counted. It must come after
    // the first 3.5 seconds, within the next 5, and only once.
    socket().ignore(code::CHOOSE_CARD_GET_INFO);
    wait(3.5);
    EXPECT_EQ(socket().sent().count(code::CHOOSE_CARD_GET_INFO), 0);
    wait(5);
    EXPECT_EQ(socket().sent().count(code::CHOOSE_CARD_GET_INFO), 1);
}

TEST_F(HoldingsTest, CardsOfOneTemplateShareTheirFragmentsUnlessACardIsStoredAsItIs) {
    auto& cards = player().cards;
    const auto held = cards.skillCards().all().front();
    proto::arming::ArmingGPB record;
    record.set_id(kUnknown);
    record.set_armingid(held->templateId);
    record.set_type(proto::arming::SKILL_CARD);
    record.set_patch(25);
    // The new card brings 25 fragments, and the card already held takes over that count.
    EXPECT_EQ(cards.createArmingFromService(record)->patch, 25);
    EXPECT_EQ(held->patch, 25);

    // A card of the auction house or the mail.
    cards.addPlayerSkillCard({{.id = kUnknown + 1, .templateId = held->templateId, .patch = 3}});
    // Both cards are looked up once and read again after each refresh, so a refresh has to change
    // the stored card itself and not replace it.
    const auto stored = cards.skillCards().find(kUnknown + 1);
    EXPECT_EQ(held->patch, 25);
    // Only the grade is edited and no count is given, so nothing is shared and the other card
    // keeps its 25.
    cards.refreshSkilCardFromService(kUnknown + 1, [](auto& card) { card.grade = 2; });
    EXPECT_EQ(held->patch, 25);
    // A count given is shared, even one that the card held already.
    cards.refreshSkilCardFromService(held->id, {}, 25);
    EXPECT_EQ(stored->patch, 25);
    cards.refreshSkilCardFromService(kUnknown + 1, {}, 4);
    EXPECT_EQ(held->patch, 4);

    // An item not held takes the change as its count, even 0, and leaves only at exactly 0.
    constexpr int kNotHeld = 109;
    ASSERT_EQ(cards.itemCount(kNotHeld), 0);
    // The first call creates an entry with count 0. The second finds that entry, adds 0, arrives
    // at exactly 0 and removes it, so the same call has opposite effects.
    cards.refreshItemFromService(kNotHeld, 0);
    EXPECT_TRUE(cards.items().contains(kNotHeld));
    cards.refreshItemFromService(kNotHeld, 0);
    EXPECT_FALSE(cards.items().contains(kNotHeld));
}

TEST_F(HoldingsTest, MailCooldownsAndWeaponsFollowTheServer) {
    proto::email::STCGetEmails mails;
    // Only an id is set; a mail that does not say it was read counts as unread.
    mails.add_emails()->set_id(7);
    push(code::EMAIL_GET_EMAILS, mails);
    EXPECT_TRUE(isLit(player::kMailDot));

    proto::artifact::STCArtifactAward weapon;
    weapon.set_isget(true);
    for (const int id : {1, 2}) {
        weapon.mutable_artifact()->set_id(id);
        push(code::ARTIFACT_GET_OR_LOSE, weapon);
    }
    weapon.set_isget(false);
    // The message is reused and still carries the artifact with id 2 from the gain. A loss has to
    // go by artifactid, or the wrong weapon would disappear.
    weapon.set_artifactid(1);
    push(code::ARTIFACT_GET_OR_LOSE, weapon);
    const auto gainedAndLost = AllOf(Contains(Field(&player::PlayerHeroWeapon::id, 2)),
                                     Not(Contains(Field(&player::PlayerHeroWeapon::id, 1))));
    EXPECT_THAT(player().weapons.heroWeaponList, gainedAndLost);

    proto::cd::STCUpdateCD cooldown;
    cooldown.mutable_cd()->set_id(player::Cooldowns::kArena);
    cooldown.mutable_cd()->set_outtime(300);
    push(code::CD_CLEAR, cooldown);
    wait(10);
    // The server gives the seconds left, which the client counts down itself: 300 less the 10
    // waited.
    EXPECT_NEAR(player().cooldowns.secondsLeft(player::Cooldowns::kArena), 290, 0.5);

    // Ending the session clears mail and cooldowns, and the mail dot goes dark with its cause.
    context().session.releaseAll();
    EXPECT_FALSE(isLit(player::kMailDot) || player().emails.getIsHaveUnReadMail());
    EXPECT_FALSE(player().cooldowns.getCDByKye(player::Cooldowns::kArena));
    // The weapons wait for the next login's list.
    EXPECT_THAT(player().weapons.heroWeaponList, gainedAndLost);
}

} // namespace
