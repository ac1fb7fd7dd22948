#include <gmock/gmock.h>

#include "core/routes/Formation.h"
#include "devserver/account/Holdings.h"
#include "features/formation/Formation.h"
#include "features/formation/weapon/HeroWeapon.h"
#include "features/formation/weapon/HeroWeaponTags.h"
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

    void open(int heroTemplateId = kTwinsHero) {
        context().navigator.go(core::route::HeroWeapon{heroTemplateId});
        wait(0.5);
    }

    std::vector<player::Id> weaponsOfHero() { return player().weapons.getAllWeaponByheroTemplateID(kTwinsHero); }
    const player::PlayerHeroWeapon& record(player::Id id) {
        return *std::ranges::find(player().weapons.heroWeaponList, id, &player::PlayerHeroWeapon::id);
    }

    gui::Ref<gui::Widget> frameOf(player::Id id) {
        return view().get<gui::ScrollView>(kSkillUpgradeGrid)->content()->get(std::to_string(id));
    }

    void swipe(float distance) {
        const auto area = view().get(kSwipeArea);
        const auto start = centreOf(area);
        area->injectPushDown(start);
        area->injectMove(start + engine::Vec2{-distance, 0});
        area->fire(gui::Phase::ReleaseUp);
        wait(0.5);
    }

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

    tap(kClose);
    open();
    EXPECT_EQ(view().currentWeapon(), weapons[1]);
    EXPECT_FALSE(offers(kWear));
}

TEST_F(WeaponTest, ASwipeSnapsToTheNearerWeaponAndStopsAtTheEnds) {
    logIn({.level = 30});
    open();
    const float step = HeroWeapon::kStripStep;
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
    tap(kUpgrade);
    tap(kUpgrade);
    EXPECT_TRUE(sees("当前等级:2"));
    EXPECT_EQ(player().cards.itemCount(kStone), 2);
    EXPECT_TRUE(sees("2/5"));
    tap(kUpgrade);
    EXPECT_TRUE(sees("当前等级:2"));
    EXPECT_EQ(devserver::itemCount(account(), kStone), 2);
}

TEST_F(WeaponTest, ASkillIsRaisedByConsumingItsTwinOnly) {
    logIn({.level = 30});
    open();
    const auto weapons = weaponsOfHero();
    tap(kOpenSkillUpgrade);
    EXPECT_FALSE(offers(kUpgrade));
    tap(kConfirmSkillUpgrade);
    EXPECT_TRUE(sees("请选择升级消耗的武器"));
    EXPECT_FALSE(canTap(frameOf(weapons[0])));
    EXPECT_FALSE(canTap(frameOf(weapons[2])));
    EXPECT_EQ(view().get<gui::ScrollView>(kSkillUpgradeGrid)->content()->childCount(), 12u + 1);

    tapNode(frameOf(weapons[1]));
    EXPECT_EQ(view().lvUpSkillChoice(), weapons[1]);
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
    changeScene();
    EXPECT_FALSE(feature().heroWeapon());
    pushLoss(weapons[2]);
    EXPECT_EQ(weaponsOfHero().size(), 2u);
}

} // namespace
} // namespace formation
