#include "CampaignTest.h"
#include "features/campaign/map/PveView.h"
#include "gui/Label.h"
#include "support/PackagedTables.h"
#include "tables/ExpLadder.h"
#include "tables/Item.h"
#include "widgets/MyPageView.h"

#include <fmt/format.h>

namespace {

using namespace proto::pve;
namespace code = proto::code;
namespace tag = campaign::tag;

using ChapterMapTest = CampaignTest;

TEST_F(ChapterMapTest, OpensWhereTheLevelAllowsAndNamesTheLevelThatAStageNeeds) {
    explorer.logIn(13, 20);
    explorer.openMap();
    EXPECT_TRUE(sees("第二章 蛇腹之谷"));
    drag({800, 500}, {200, 500});
    wait(1);
    EXPECT_TRUE(sees("第三章 海皇神殿"));
    EXPECT_FALSE(offers("21"));
    tap("20");
    EXPECT_TRUE(sees("进入该关卡需要主神等级达到14"));
    EXPECT_FALSE(hasSent(code::PVE_ENTER));
}

TEST_F(ChapterMapTest, ComesBackToTheChapterEnteredUntilItIsClosed) {
    logInAt(12);
    explorer.enter(3);
    tap(tag::kBack);
    waitUntil([&] { return sees("第一章 神界初探"); });
    tap("close");
    explorer.openMap();
    EXPECT_TRUE(sees("第二章 蛇腹之谷"));
}

TEST_F(ChapterMapTest, TheBackKeyClosesTheTopmostWindowAndLeadsFromAStageToTheMapAndFromTheMapToTheCity) {
    constexpr auto kQuitQuestion = "主神，这就要离开神界了吗？";
    logInAt(12);
    explorer.enter(3);
    waitUntil([&] { return offers(tag::kBack) && offers(tag::kSweep); });
    tap(tag::kSweep);
    ASSERT_TRUE(sees("扫荡十次"));
    pressBack();
    EXPECT_FALSE(sees("扫荡十次"));
    ASSERT_TRUE(bool(explorer.campaign().stageScreen()));

    // While the hero walks, the back button is not there and neither is the key's way out.
    tap(tag::kAdvance);
    ASSERT_FALSE(offers(tag::kBack));
    pressBack();
    EXPECT_TRUE(bool(explorer.campaign().stageScreen()));
    wait(1.8);
    explorer.finishTalk();
    waitUntil([&] { return offers(tag::kBack); });

    pressBack();
    waitUntil([&] { return bool(explorer.campaign().chapterMap()); });
    EXPECT_TRUE(sees("第一章 神界初探"));
    EXPECT_FALSE(sees(kQuitQuestion));
    pressBack();
    EXPECT_FALSE(bool(explorer.campaign().chapterMap()));
    EXPECT_FALSE(sees(kQuitQuestion));
    pressBack();
    EXPECT_TRUE(sees(kQuitQuestion));
}

TEST_F(ChapterMapTest, APortalCountsDownAndLeadsToItsChaptersHiddenStage) {
    logInAt(12);
    const auto now = static_cast<std::int64_t>(context().clock.serverTime() * 1000);
    progress().hideStageInfo = {{2, now + 3'725'600, false}, {1, now - 1, false}};
    explorer.openMap();
    EXPECT_TRUE(sees("剩余时间:1时2分5秒"));
    wait(1.7);
    EXPECT_TRUE(sees("剩余时间:1时2分3秒"));
    EXPECT_FALSE(explorer.campaign().chapterMap()->get("map_1")->find(gui::Tag{100}));
    tap(gui::Tag{100});
    const auto request = socket().sent().last<CTSPveEnter>(code::PVE_ENTER);
    EXPECT_EQ(std::pair(request.chapterid(), request.stageid()), std::pair(2, 11));
}

TEST_F(ChapterMapTest, EachBuildingStandsOnlyOnTheLastStageThatHasItAndAPortalIsNamedByItsChapter) {
    logInAt(12);
    const auto now = static_cast<std::int64_t>(context().clock.serverTime() * 1000);
    progress().hideStageInfo = {{2, now + 100'000, false}};
    explorer.openMap();
    const auto map = explorer.campaign().chapterMap();
    const auto hasBuilding = [&](int chapter, int stage) {
        const auto button = map->get(fmt::format("map_{}", chapter))->get(std::to_string(stage));
        return static_cast<bool>(button->get("eff")->findByTag(stage));
    };
    for (const auto& [chapter, stage, expected] :
         {std::tuple{1, 4, false}, {1, 7, false}, {1, 10, false}, {2, 13, false}, {2, 16, true}, {2, 19, true}}) {
        EXPECT_EQ(hasBuilding(chapter, stage), expected) << stage;
    }
    const auto portal = map->get("map_2")->find(gui::Tag{100});
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->name(), "2");
}

TEST_F(ChapterMapTest, ThePagerArrowsPulseOutwardAsTheyFadeBesideTheMapWithTheDotsBelowIt) {
    setScreenWidth(1136);
    logInAt(30);
    explorer.openMap(2);
    const widgets::PageControls& controls = explorer.campaign().chapterMap()->pageView()->controls();
    const auto arrow = controls.rightBtn();
    ASSERT_TRUE(arrow->isShown());
    const float rest = 890.f / 2 + 20;
    // Over a whole pulse: the furthest out is the faintest, the nearest the brightest.
    float nearest = 1e9f, furthest = -1e9f;
    int opacityNearest = 0, opacityFurthest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        frames();
        const float x = arrow->position().x;
        if (x < nearest) std::tie(nearest, opacityNearest) = std::pair(x, arrow->opacity());
        if (x > furthest) std::tie(furthest, opacityFurthest) = std::pair(x, arrow->opacity());
    }
    EXPECT_NEAR(nearest, rest, 1);
    EXPECT_NEAR(furthest, rest + 25, 1);
    EXPECT_GT(opacityNearest, 240);
    EXPECT_LT(opacityFurthest, 15);
    EXPECT_NEAR(controls.leftBtn()->position().x + arrow->position().x, 0, 1) << "the other one, mirrored";
    EXPECT_NEAR(controls.checkBtnRoot()->position().y, -500.f / 2 - 25, 1);
}

class SweepTest : public CampaignTest {
protected:
    void openChooser(int stamina, int scrolls, int vip, std::int64_t exp = 0) {
        logIn({.level = kLevel, .edit = [=](auto& account) {
                   account.mutable_member()->set_attacktoken(stamina);
                   account.mutable_member()->set_exp(exp);
                   account.mutable_member()->set_vipgrad(vip);
                   account.mutable_member()->set_silverdrawcard(vip);
                   account.mutable_items()->erase(tables::item::kSweepTicket);
                   if (scrolls > 0) (*account.mutable_items())[tables::item::kSweepTicket] = scrolls;
               }});
        explorer.enter(2);
        tap(tag::kSweep);
    }
};

TEST_F(SweepTest, SaysWhatIsLacking) {
    const struct {
        int stamina, scrolls, vip;
        const char* button;
        const char* answer;
    } cases[]{{4, 1, 0, "扫荡一次", "体力"},
              {5, 0, 0, "扫荡一次", "扫荡卷不足"},
              {99, 10, 0, "扫荡十次", "VIP1级"},
              {49, 3, 1, "扫荡十次", "体力"}};
    for (const auto& [stamina, scrolls, vip, button, answer] : cases) {
        openChooser(stamina, scrolls, vip);
        ASSERT_FALSE(sees(answer));
        tapText(button);
        EXPECT_TRUE(sees(answer)) << answer;
        EXPECT_FALSE(hasSent(code::PVE_SWEEP));
    }
}

TEST_F(SweepTest, TenTimesUsesTheScrollsThatThereAre) {
    openChooser(100, 3, 1);
    tapText("扫荡十次");
    EXPECT_EQ(socket().sent().last<CTSSweep>(code::PVE_SWEEP).count(), 3);
    wait(3);
    tapText("继续扫荡");
    EXPECT_TRUE(sees("扫荡卷不足"));
    EXPECT_EQ(player().member.attackToken, 85);
    expectMirrored();
}

TEST_F(SweepTest, TheSummaryAddsUpTheSweepsAndIsAllThatIsPaid) {
    openChooser(100, 3, 1);
    const std::int64_t goldBefore = player().member.gold;
    tapText("扫荡十次");
    wait(3);
    const std::int64_t paid = player().member.gold - goldBefore;
    ASSERT_GT(paid, 0);
    EXPECT_TRUE(sees("累计奖励"));
    EXPECT_FALSE(sees("额外"));
    EXPECT_TRUE(sees(fmt::format(":{}", paid)));
    expectMirrored();
}

TEST_F(SweepTest, ALevelGainedPaysTheStaminaThatItsWindowPromises) {
    constexpr gui::Tag kCloseLevelUp{3494}, kStaminaGift{4337};
    openChooser(100, 1, 0, support::packagedTables().experienceDataInfo().exp(kLevel).value() - 1);
    tapText("扫荡一次");
    wait(3);
    ASSERT_EQ(player().member.grade, kLevel + 1);
    ASSERT_TRUE(shown(kCloseLevelUp));
    EXPECT_EQ(widget<gui::Label>(kStaminaGift)->text(), "20");
    EXPECT_EQ(player().member.attackToken, 100 - 5 + 20);
    expectMirrored();
}

TEST_F(SweepTest, AnIconThatCannotBeBuiltDoesNotTrapThePlayer) {
    openChooser(100, 3, 0);
    socket().edit<STCSweep>(code::PVE_SWEEP, [](STCSweep& reply) {
        auto& line = *reply.mutable_awards(0)->mutable_award()->add_awarditems();
        line.set_type(proto::award::GENERAL);
        line.set_subvalue(1);
        line.set_value(1);
    });
    tapText("扫荡一次");
    wait(2);
    tapText("领取");
    EXPECT_TRUE(offers(tag::kAdvance));
}

} // namespace
