/*
 * Walks a hero's weapon screen through browsing, wearing, levelling, washing and skill upgrades,
 * and checks what is drawn against the player's records and at times the server's account. The ids
 * from weaponsOfHero() come in the order of the pictures on the strip, so weapons[1] is what one
 * step forward from the first shows. A tap that spends or changes something sends a request, whose
 * reply updates the records and the screen; pushLoss() brings in a change that no tap asked for.
 */
#include <gmock/gmock.h>

#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "devserver/account/Holdings.h"
#include "features/formation/Formation.h"
#include "features/formation/weapon/HeroWeapon.h"
#include "features/formation/weapon/HeroWeaponTags.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/artifact.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

namespace formation {
namespace {

using namespace tag::weapon;
using namespace testing;

class WeaponTest : public support::GameTest {
protected:
    /// Bacchus owns three weapons of one template: two twins of one skill and level, then one of another skill.
    static constexpr int kTwinsHero = 600008;
    static constexpr int kStone = 10003;

    Formation& feature() { return game().feature<Formation>(); }
    HeroWeapon& view() { return *feature().heroWeapon(); }

    // Login is left to the test, as accounts differ and one test opens twice. For a hero without
    // weapons the screen stays null, so view() must not be used then.
    void open(int heroTemplateId = kTwinsHero) {
        context().navigator.go(core::route::HeroWeapon{heroTemplateId});
        wait(0.5);
    }

    std::vector<player::Id> weaponsOfHero() { return player().weapons.getAllWeaponByheroTemplateID(kTwinsHero); }
    // The id must still be in the list, as the result of find is dereferenced unchecked. The
    // reference points into that list, so tests call this again after a reply and copy what they
    // want to compare later.
    const player::PlayerHeroWeapon& record(player::Id id) {
        return *std::ranges::find(player().weapons.heroWeaponList, id, &player::PlayerHeroWeapon::id);
    }

    gui::Ref<gui::Widget> frameOf(player::Id id) {
        return view().get<gui::ScrollView>(kSkillUpgradeGrid)->content()->get(std::to_string(id));
    }

    // A positive distance moves the finger left and so brings up later weapons; a negative one
    // goes back. The move is one jump from the centre of the area, and the wait lets the strip
    // settle after the release.
    void swipe(float distance) {
        const auto area = view().get(kSwipeArea);
        const auto start = centreOf(area);
        area->injectPushDown(start);
        area->injectMove(start + engine::Vec2{-distance, 0});
        area->fire(gui::Phase::ReleaseUp);
        wait(0.5);
    }

    // Tells the client, without any request from it, that the weapon is gone; the wait lets the
    // message be handled before the test goes on.
    void pushLoss(player::Id id) {
        proto::artifact::STCArtifactAward push;
        push.set_artifactid(id);
        push.set_isget(false);
        socket().session().push(proto::code::ARTIFACT_GET_OR_LOSE, push);
        wait(0.2);
    }
};

TEST_F(WeaponTest, AHeroWithoutWeaponsGetsAToastAndOneWithWeaponsOpensOnTheWornOne) {
    logIn({.level = 30});
    open(600001);
    EXPECT_TRUE(sees("没有该英雄神器"));
    EXPECT_FALSE(feature().heroWeapon());

    open();
    const auto weapons = weaponsOfHero();
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(view().currentWeapon(), weapons[0]);
    tap(kNext);
    tap(kWear);
    EXPECT_TRUE(sees("已装备"));
    EXPECT_EQ(player().cards.heroes().ofTemplate(kTwinsHero).at(0)->artifactId, weapons[1]);
    EXPECT_EQ(devserver::findHeroOfTemplate(account(), kTwinsHero)->artifactid(), weapons[1]);
    tap(kPrevious);
    EXPECT_TRUE(sees("装备"));
    EXPECT_TRUE(offers(kWear));

    // The first opening could not tell the worn weapon from the first in the list. Now the second
    // is worn, so landing on weapons[1] settles it.
    tap(kClose);
    open();
    EXPECT_EQ(view().currentWeapon(), weapons[1]);
    EXPECT_FALSE(offers(kWear));
}

TEST_F(WeaponTest, TheHeroDetailsWeaponButtonOpensTheScreen) {
    logIn({.level = 30});
    context().navigator.go(core::route::HeroDetail{player().cards.heroes().ofTemplate(kTwinsHero).at(0)->id});
    wait(1);
    tap(heroes::detail::tag::kWeapon);
    wait(0.5);
    ASSERT_TRUE(feature().heroWeapon());
    EXPECT_EQ(view().curHeroTmplateID(), kTwinsHero);
    EXPECT_TRUE(offers(kClose));
}

TEST_F(WeaponTest, ASwipeSnapsToTheNearerWeaponAndStopsAtTheEnds) {
    logIn({.level = 30});
    open();
    const float step = HeroWeapon::kStripStep;
    // Half a step is the border: one unit less falls back to weapon 0, exactly half moves on to 1.
    swipe(step / 2 - 1);
    EXPECT_EQ(view().curWeaponIdx(), 0);
    swipe(step / 2);
    EXPECT_EQ(view().curWeaponIdx(), 1);
    swipe(5 * step);
    EXPECT_EQ(view().curWeaponIdx(), 2);
    tap(kNext);
    EXPECT_EQ(view().curWeaponIdx(), 2);
    swipe(-5 * step);
    EXPECT_EQ(view().curWeaponIdx(), 0);
    tap(kPrevious);
    EXPECT_EQ(view().curWeaponIdx(), 0);
}

TEST_F(WeaponTest, ALevelUpChargesItsItemsAndShowsWhatIsShort) {
    logIn({.level = 30, .edit = [](auto& account) { (*account.mutable_items())[kStone] = 12; }});
    open();
    EXPECT_FALSE(sees("0/5"));
    // Two level-ups take 10 of the 12 stones. The 2 left fall short of the 5 that the third needs,
    // so the last tap changes neither the level nor the stock, on the client or on the server.
    tap(kUpgrade);
    tap(kUpgrade);
    EXPECT_TRUE(sees("当前等级:2"));
    EXPECT_EQ(player().cards.itemCount(kStone), 2);
    EXPECT_TRUE(sees("2/5"));
    tap(kUpgrade);
    EXPECT_TRUE(sees("当前等级:2"));
    EXPECT_EQ(devserver::itemCount(account(), kStone), 2);
}

TEST_F(WeaponTest, AReplyLeavesTheStripOnThePictureSwipedToAndOnlyALossRebuildsIt) {
    logIn({.level = 30, .edit = [](auto& account) { (*account.mutable_items())[kStone] = 12; }});
    open();
    const float step = HeroWeapon::kStripStep;
    swipe(step);
    ASSERT_EQ(view().curWeaponIdx(), 1);
    const auto strip = view().get(kStrip);
    const auto picture = strip->children().at(1);
    tap(kUpgrade);
    tap(kUpgrade);
    EXPECT_TRUE(sees("当前等级:2"));
    EXPECT_EQ(record(weaponsOfHero()[1]).artifactLevel, 2) << "the second weapon went up";
    EXPECT_FLOAT_EQ(strip->position().x, -step);
    EXPECT_EQ(strip->children().at(1), picture) << "not rebuilt";

    pushLoss(weaponsOfHero()[2]);
    EXPECT_EQ(strip->children().size(), 2u);
    EXPECT_FLOAT_EQ(strip->position().x, 0) << "a new strip starts at the first";
    EXPECT_EQ(view().curWeaponIdx(), 1);
}

TEST_F(WeaponTest, ASkillIsRaisedByConsumingItsTwinOnly) {
    logIn({.level = 30});
    open();
    const auto weapons = weaponsOfHero();
    tap(kOpenSkillUpgrade);
    EXPECT_FALSE(offers(kUpgrade));
    EXPECT_FALSE(shown(kConsumedWeapon)) << "the slot waits for a choice";
    tap(kConfirmSkillUpgrade);
    EXPECT_TRUE(sees("请选择升级消耗的武器"));
    // weapons[0] is the one being raised and weapons[2] has another skill, which leaves the twin
    // as the one of the three that can be consumed.
    EXPECT_FALSE(canTap(frameOf(weapons[0])));
    EXPECT_FALSE(canTap(frameOf(weapons[2])));
    EXPECT_EQ(view().get<gui::ScrollView>(kSkillUpgradeGrid)->content()->childCount(), 12u + 1);

    tapNode(frameOf(weapons[1]));
    EXPECT_EQ(view().lvUpSkillChoice(), weapons[1]);
    EXPECT_TRUE(shown(kConsumedWeapon));
    tap(kConfirmSkillUpgrade);
    EXPECT_THAT(weaponsOfHero(), ElementsAre(weapons[0], weapons[2]));
    EXPECT_EQ(record(weapons[0]).skillLevel, 2);
    EXPECT_EQ(view().currentWeapon(), weapons[0]);
    EXPECT_FALSE(view().lvUpSkillChoice());
    EXPECT_TRUE(sees("Lv2"));

    tap(kBack);
    EXPECT_FALSE(view().isSubLayerOpen());
    EXPECT_TRUE(offers(kUpgrade));
}

TEST_F(WeaponTest, ALossBeforeTheReplyTakesNoOtherWeaponWithTheTwin) {
    logIn({.level = 30});
    open();
    const auto weapons = weaponsOfHero();
    tap(kOpenSkillUpgrade);
    tapNode(frameOf(weapons[1]));
    // The loss arrives between the choice and the reply. Of three weapons one goes by the push and
    // one by the reply, so weapons[0] must be left; removing by an outdated position could hit it
    // instead.
    pushLoss(weapons[2]);
    EXPECT_EQ(view().lvUpSkillChoice(), weapons[1]);
    tap(kConfirmSkillUpgrade);
    EXPECT_THAT(weaponsOfHero(), ElementsAre(weapons[0]));
    EXPECT_EQ(record(weapons[0]).skillLevel, 2);
}

TEST_F(WeaponTest, TheScreenIsGoneWithItsSceneAndALaterLossDrawsNothing) {
    logIn({.level = 30});
    open();
    const auto weapons = weaponsOfHero();
    // The screen goes with its scene while the player's records live on, so the later loss still
    // takes the list from three to two with nothing to draw on.
    changeScene();
    EXPECT_FALSE(feature().heroWeapon());
    pushLoss(weapons[2]);
    EXPECT_EQ(weaponsOfHero().size(), 2u);
}

TEST_F(WeaponTest, PropertiesAreWashedWithLocksAndReplaced) {
    logIn({.level = 30});
    open();
    const player::Id shown = *view().currentWeapon();
    tap(kOpenPropertyWash);
    const auto frames = view().get(kPropertyWashLines);
    // Hides the fixture's frameOf() in this test: frames here are found by property id among the
    // wash lines, not by weapon id in the grid.
    const auto frameOf = [&](player::Id property) { return frames->get(std::to_string(property)); };
    const auto first = record(shown).properties.at(0).id;
    const auto second = record(shown).properties.at(1).id;
    // Tapping a frame toggles its lock. The second property is locked and freed again, the first
    // stays locked, so the request names the first alone and the second gets a new roll.
    tapNode(frameOf(second));
    tapNode(frameOf(second));
    tapNode(frameOf(first));
    tap(kWashProperties);
    EXPECT_TRUE(sees("消耗40钻石洗练属性？"));
    tapText("确定");
    const auto request =
        socket().sent().last<proto::artifact::CTSPropertyBaptize>(proto::code::ARTIFACT_PROPERTY_BAPTIZE);
    EXPECT_THAT(request.propertyid(), ElementsAre(first));
    EXPECT_EQ(record(shown).properties.at(0).newType, 0);
    EXPECT_GT(record(shown).properties.at(1).newType, 0);
    EXPECT_THAT(record(shown).lockPeoperty, ElementsAre(first));

    const auto rolled = record(shown).properties.at(1);
    tap(kReplaceProperties);
    EXPECT_FALSE(view().isSubLayerOpen());
    EXPECT_EQ(record(shown).properties.at(1).propertyType, rolled.newType);
    EXPECT_EQ(record(shown).properties.at(1).valueNormal, rolled.newValue);
    EXPECT_THAT(record(shown).lockPeoperty, IsEmpty());
}

TEST_F(WeaponTest, ASkillIsWashedOnAnyOfTheHerosWeaponsAndReplacedOnce) {
    logIn({.level = 30});
    open();
    const auto weapons = weaponsOfHero();
    tap(kOpenSkillWash);
    EXPECT_EQ(view().washSkillChoice(), weapons[0]);
    tapNode(view().get<gui::ScrollView>(kSkillWashGrid)->content()->get(std::to_string(weapons[2])));
    EXPECT_EQ(view().washSkillChoice(), weapons[2]);
    tap(kReplaceSkill);
    tap(kWashSkill);
    EXPECT_TRUE(sees("消耗50钻石洗练技能？"));
    tapText("确定");
    const auto rolled = record(weapons[2]).newSkill;
    EXPECT_GT(rolled.id, 0);
    EXPECT_TRUE(sees(rolled.name));

    const auto before = record(weapons[0]).skill.name;
    tap(kReplaceSkill);
    EXPECT_EQ(record(weapons[2]).skill.id, rolled.id);
    // An id of -1 means that no roll is waiting; the next tap on replace therefore sends no
    // request.
    EXPECT_EQ(record(weapons[2]).newSkill.id, -1);
    EXPECT_EQ(view().get<gui::Label>(kSkillName)->text(), before + " Lv1");
    const auto sent = socket().sent().count(proto::code::ARTIFACT_SKILL_REPLACE);
    tap(kReplaceSkill);
    EXPECT_EQ(socket().sent().count(proto::code::ARTIFACT_SKILL_REPLACE), sent);
}

TEST_F(WeaponTest, PropertiesAreLevelledWhileTheItemsLast) {
    logIn({.level = 30, .edit = [](auto& account) { (*account.mutable_items())[10001] = 3; }});
    open();
    const player::Id shown = *view().currentWeapon();
    const auto next = record(shown).properties.at(0).nextGradeValue;
    tap(kOpenPropertyUpgrade);
    // The label reads owned/needed: 3 cover the first cost of 2, then the 1 left falls short of
    // the next cost of 4 and the button goes off.
    EXPECT_TRUE(sees("3/2"));
    tap(kConfirmPropertyUpgrade);
    EXPECT_EQ(record(shown).propertyLevel, 2);
    EXPECT_EQ(record(shown).properties.at(0).valueNormal, next);
    EXPECT_TRUE(sees("1/4"));
    EXPECT_FALSE(offers(kConfirmPropertyUpgrade));
    tap(kBack);
    EXPECT_TRUE(offers(kOpenPropertyUpgrade));
    // Opened again, the confirm takes touches though the items fall short, and keeps the dim look it last had.
    tap(kOpenPropertyUpgrade);
    EXPECT_TRUE(offers(kConfirmPropertyUpgrade));
    EXPECT_FALSE(view().get(kConfirmPropertyUpgrade)->isBright());
}

TEST_F(WeaponTest, ARedrawUnderALayerEnablesTheWearButtonOfAWeaponNotWorn) {
    logIn({.level = 30, .edit = [](auto& account) { (*account.mutable_items())[10001] = 3; }});
    open();
    tap(kNext);
    // The worn weapon's button is off anyway, so the check below needs one that is not worn.
    ASSERT_FALSE(player().weapons.getIsWeaponEquipOn(*view().currentWeapon()));
    tap(kOpenPropertyUpgrade);
    EXPECT_FALSE(view().get(kWear)->isTouchable()) << "the layer switches the main controls off";
    tap(kConfirmPropertyUpgrade);
    EXPECT_TRUE(view().get(kWear)->isTouchable()) << "the reply redraws the main panel";
    EXPECT_TRUE(view().get(kWear)->isBright());
}

TEST_F(WeaponTest, ASubLayerSwitchesOffEveryMainControlUntilItCloses) {
    logIn({.level = 30});
    open();
    // kWear is left out because its state depends on the weapon shown, and kBack because it
    // appears with a layer.
    const auto touchable = [&] {
        std::vector<bool> states;
        for (const gui::Tag control : {kClose, kOpenSkillUpgrade, kOpenSkillWash, kOpenPropertyUpgrade,
                                       kOpenPropertyWash, kUpgrade, kPrevious, kNext, kHelp, kSwipeArea})
            states.push_back(view().get(control)->isTouchable());
        return states;
    };
    EXPECT_THAT(touchable(), Each(true));
    // The openers are themselves among the controls switched off, so each pass must get them back
    // through kBack before the next layer can be opened.
    for (const gui::Tag opener : {kOpenSkillUpgrade, kOpenSkillWash, kOpenPropertyUpgrade, kOpenPropertyWash}) {
        tap(opener);
        EXPECT_THAT(touchable(), Each(false)) << opener.value;
        EXPECT_FALSE(shown(kClose)) << "the back arrow is the one way out";
        tap(kBack);
        EXPECT_THAT(touchable(), Each(true)) << opener.value;
        EXPECT_TRUE(offers(kClose));
        EXPECT_FALSE(shown(kBack));
    }
}

} // namespace
} // namespace formation
