#include "CampaignTest.h"
#include "engine/armature/ArmatureCache.h"
#include "features/campaign/map/PveView.h"
#include "support/Awards.h"
#include "tables/AnimationPaths.h"
#include "widgets/Figures.h"
#include "widgets/UpView.h"

namespace {

using namespace proto::pve;
using testing::Contains;
namespace code = proto::code;
namespace tag = campaign::tag;

/// On stage 1-3, the step after so many finds the hidden stage.
constexpr int kStepsBeforeHiddenStage = 8;

class ExplorationTest : public CampaignTest {
protected:
    void findHiddenStage() {
        logInAt(6);
        explorer.record(4).set_progress(kStepsBeforeHiddenStage);
        explorer.enter(4);
        ASSERT_EQ(explorer.advance(), BLINDCARBON);
    }
};

TEST_F(ExplorationTest, AStageIsClearedLeftAndSwept) {
    logInAt(2);
    explorer.enter(2);
    EXPECT_FALSE(shown(tag::kSweep));
    EXPECT_THAT(explorer.clearStage(),
                testing::IsSupersetOf({NORMALMONSTER, ELITEMONSTER, ITEMBOX, RANDOMEVENT, BOSSWAR}));
    explorer.finishTalk();
    EXPECT_TRUE(sees("15/15"));

    explorer.tapWhenPossible(tag::kSweep);
    tapText("扫荡一次");
    EXPECT_TRUE(sees("第1次扫荡"));
    wait(1);
    explorer.closePopups();
    tapText("领取");
    tapText("下一关");
    waitUntil([&] { return explorer.campaign().chapterMap() && offers("3"); });
    EXPECT_FALSE(offers("4"));
    expectMirrored();
}

TEST_F(ExplorationTest, AHiddenStageIsFoundClearedAndGone) {
    findHiddenStage();
    EXPECT_TRUE(player().pveInfo.isPass) << "the summary describes another stage";
    tapText("确定");
    waitUntil([&] { return sees("酒神私窖"); });
    EXPECT_FALSE(shown(tag::kSweep));
    explorer.clearStage();
    waitUntil([&] { return bool(explorer.campaign().chapterMap()); });
    EXPECT_FALSE(sees("剩余时间"));
    EXPECT_EQ(player().pveInfo.maxPveId, 6);
    expectMirrored();
}

TEST_F(ExplorationTest, AClearedHiddenStageStaysListedAsPassedUntilTheCampaignAnswers) {
    findHiddenStage();
    tapText("确定");
    waitUntil([&] { return sees("酒神私窖"); });
    socket().ignore(code::PVE_GET_ALL_PVE);
    socket().sent().clear();
    explorer.clearStage();
    waitUntil([&] { return bool(explorer.campaign().chapterMap()); });
    EXPECT_EQ(socket().sent().count(code::PVE_GET_ALL_PVE), 1);
    ASSERT_EQ(progress().hideStageInfo.size(), 1);
    EXPECT_TRUE(progress().hideStageInfo.front().isPass);
    EXPECT_FALSE(sees("剩余时间"));
}

TEST_F(ExplorationTest, ARefusedHiddenStageLeavesTheOldOneCurrent) {
    findHiddenStage();
    socket().refuse(code::PVE_ENTER, proto::error::PVE_HIDESTAGE_EXPIRED);
    tapText("确定");
    EXPECT_TRUE(sees("隐藏副本的入口已经关闭"));
    tapText("确定");
    explorer.advance();
    EXPECT_EQ(socket().sent().last<CTSExplore>(code::PVE_EXPLORE).stageid(), 3);
}

TEST_F(ExplorationTest, AnExpiredHiddenStageIsNotExplored) {
    findHiddenStage();
    tapText("确定");
    waitUntil([&] { return sees("酒神私窖"); });
    progress().hideStageInfo.at(0).expireTime = 1;
    socket().sent().clear();
    explorer.tapWhenPossible(tag::kAdvance);
    EXPECT_TRUE(sees("隐藏关已过期"));
    EXPECT_FALSE(hasSent(code::PVE_EXPLORE));
}

TEST_F(ExplorationTest, DetoursCanBeDeclined) {
    logInAt(5);
    explorer.enter(5);
    for (const auto& [type, words] : {std::pair{SECRETSTORE, "神秘商店"}, {WORLDBOSS, "沉睡的BOSS"}}) {
        STCExplore step;
        step.set_type(type);
        socket().replace(code::PVE_EXPLORE, step);
        explorer.advance();
        EXPECT_TRUE(sees(words));
        tapText("取消");
        EXPECT_TRUE(offers(tag::kAdvance) && offers(tag::kBack));
    }
}

TEST_F(ExplorationTest, ACancelledDetourGivesBackOnlyTheWayOnAndComesBackAtTheNextEnter) {
    constexpr auto kFound = "主神大人,你探索到了隐藏副本,通关副本有一定几率获得英雄或手牌哦!";
    findHiddenStage();
    ASSERT_TRUE(sees(kFound));
    tapText("取消");
    EXPECT_TRUE(offers(tag::kAdvance) && offers(tag::kBack));
    EXPECT_FALSE(shown(tag::kExtras));
    const auto topBar =
        scene()->findIf([](const engine::Node& node) { return dynamic_cast<const widgets::UpView*>(&node); });
    ASSERT_TRUE(topBar);
    EXPECT_FALSE(topBar->isShown()) << "until the next card";

    explorer.enter(4);
    EXPECT_TRUE(sees(kFound)) << "the offer waits on the stage";
}

TEST_F(ExplorationTest, ADetourOffersTheSweepByTheStagesOwnPassFlag) {
    logInAt(5);
    STCExplore step;
    step.set_type(SECRETSTORE);
    // One stage behind the furthest that the server calls unpassed, and the furthest that it calls passed.
    for (const auto& [stage, isPass] : {std::pair{4, 0}, {5, 1}}) {
        socket().edit<STCPveEnter>(code::PVE_ENTER, [isPass](STCPveEnter& reply) { reply.set_ispass(isPass); });
        explorer.enter(stage);
        socket().replace(code::PVE_EXPLORE, step);
        explorer.advance();
        ASSERT_TRUE(sees("神秘商店"));
        EXPECT_EQ(bool(shown(tag::kSweep)), isPass == 1) << "stage " << stage;
        tapText("取消");
        EXPECT_EQ(offers(tag::kSweep), isPass == 1) << "stage " << stage;
        EXPECT_TRUE(offers(tag::kAdvance) && offers(tag::kBack));
    }
}

TEST_F(ExplorationTest, TheSweepButtonStandsClearOfTheProgressTrackAtEitherWidth) {
    for (const int width : {960, 1136}) {
        SCOPED_TRACE(width);
        setScreenWidth(width);
        logInAt(5);
        explorer.enter(4);
        ASSERT_TRUE(shown(tag::kSweep));
        const gui::Rect sweep = widget(tag::kSweep)->worldBounds();
        const gui::Rect track = widget(tag::kProgressTrack)->worldBounds();
        EXPECT_LE(sweep.right(), track.x) << "beside the track, not over it";
        EXPECT_GE(sweep.x, 0);
        EXPECT_GE(sweep.y, 0);
    }
}

TEST_F(ExplorationTest, AStepShowsItsCostAndWithoutStaminaIsRefused) {
    logInAt(3);
    explorer.enter(3);
    tap(tag::kAdvance);
    wait(0.5);
    EXPECT_THAT(visibleTexts(), Contains("-1"));
    explorer.tapWhenPossible(tag::kSkip);
    account().mutable_member()->set_attacktoken(0);
    explorer.tapWhenPossible(tag::kAdvance);
    EXPECT_TRUE(sees("体力不足"));
    wait(1);
    tapText("确定");
    EXPECT_TRUE(offers(tag::kAdvance));
}

TEST_F(ExplorationTest, SkippingDuringTheRevealEndsIt) {
    logInAt(3);
    explorer.enter(3);
    tap(tag::kAdvance);
    explorer.tapWhenPossible(tag::kSkip);
    EXPECT_TRUE(offers(tag::kBack) && offers(tag::kAdvance));
    wait(2);
    EXPECT_FALSE(shown(tag::kCard) || shown(tag::kSkip));
}

TEST_F(ExplorationTest, TheFirstFightAndBossesCannotBeSkipped) {
    logInAt(2);
    explorer.enter(2);
    explorer.advance();
    EXPECT_FALSE(shown(tag::kSkip));
    tap(tag::kBack);
    wait(1);
    explorer.enterAt(2, BOSSWAR, 15);
    EXPECT_FALSE(shown(tag::kSkip));
}

TEST_F(ExplorationTest, AChestPaysWhenItsPopupClosesAndStaysGoneAfterARematch) {
    logInAt(6);
    explorer.enterAt(4, ITEMBOX);
    const auto coins = player().member.gold;
    tap(tag::kCard);
    waitFor(tag::kEventContinue);
    EXPECT_EQ(player().member.gold, coins);
    explorer.tapWhenPossible(tag::kEventContinue);
    EXPECT_GT(player().member.gold, coins);

    tap(tag::kBoss);
    explorer.fight();
    wait(1);
    EXPECT_TRUE(sees("剩余次数:2"));
    EXPECT_FALSE(shown(tag::kCard));
    EXPECT_TRUE(offers(tag::kAdvance));
    expectMirrored();
}

TEST_F(ExplorationTest, ARefusalFreesTheAdvanceThatAnOpeningChestHoldsBack) {
    logInAt(6);
    explorer.enterAt(4, ITEMBOX);
    tap(tag::kCard);
    const auto advance = widget(tag::kAdvance);
    ASSERT_TRUE(shown(tag::kAdvance));
    ASSERT_FALSE(advance->isTouchable());
    proto::error::ExceptionRes report;
    report.set_type(proto::error::PARAM);
    socket().push(code::EXCEPTION_MSG, report);
    frames(2);
    EXPECT_TRUE(advance->isTouchable());
}

TEST_F(ExplorationTest, LeavingWhileAChestOpensKeepsItsAward) {
    logInAt(6);
    explorer.enterAt(4, ITEMBOX);
    tap(tag::kCard);
    explorer.tapWhenPossible(tag::kNextStage);
    wait(1);
    ASSERT_FALSE(explorer.campaign().stageScreen());
    EXPECT_EQ(explorer.record(4).cardsdone(), 1);
    expectMirrored();
}

TEST_F(ExplorationTest, AWinThatArrivesOnTheStageScreenFreesTheWay) {
    logInAt(3);
    explorer.enterAt(3, NORMALMONSTER);
    socket().delay(code::PVE_ATTACK_RESULT, std::chrono::seconds(60));
    tap(tag::kCard);
    explorer.fight();
    const auto& info = player().pveInfo;
    EXPECT_EQ(context().analytics.levelName(),
              "pve" + std::to_string(info.curChapter) + "-" + std::to_string(info.curStasge) + "normal");
    waitFor(tag::kSkip);
    waitFor(tag::kAdvance, 60);
    EXPECT_FALSE(shown(tag::kCard) || shown(tag::kSkip));
    EXPECT_EQ(player().pveInfo.star, 3);
    expectMirrored();
}

TEST_F(ExplorationTest, ALossThatArrivesOnTheStageScreenChangesNothingThereAndPaysAtTheNextEntry) {
    logInAt(3);
    explorer.enterAt(3, NORMALMONSTER);
    const std::int64_t gold = player().member.gold;
    STCAttackResult lost;
    lost.set_result(0);
    *lost.mutable_award() = support::awardOf({{proto::award::SILVER, 0, 100}});
    lost.mutable_award()->set_id(1);
    lost.mutable_award()->set_awardid(1);
    lost.mutable_award()->set_srcid(1);
    lost.mutable_award()->set_type(0);
    socket().session().push(code::PVE_ATTACK_RESULT, lost);
    frames(3);
    EXPECT_TRUE(shown(tag::kCard));
    EXPECT_EQ(player().member.gold, gold) << "staged for the next entry";
    explorer.enter(3);
    EXPECT_EQ(player().member.gold, gold + 100);
}

TEST_F(ExplorationTest, AnEntryThatAnswersNoRequestIsIgnoredAndACardsStarsAreBounded) {
    logInAt(3);
    explorer.enter(3);
    const auto stage = scene();
    const int pveID = player().pveInfo.pveID;
    STCPveEnter stray;
    stray.set_state(1);
    socket().session().push(code::PVE_ENTER, stray);
    frames(3);
    EXPECT_EQ(scene(), stage);
    EXPECT_EQ(player().pveInfo.pveID, pveID);

    // What a won battle left for the result screen and the next entry is not the entry's to clear.
    progress().isPassStage = progress().nextPve = true;
    progress().curprogressBool = false; // So that the refresh does not play the hint.
    explorer.enter(2);
    EXPECT_TRUE(progress().nextPve);

    STCExplore step;
    step.set_type(NORMALMONSTER);
    step.set_pic("kulou");
    step.set_eventstar(1'000'000'000);
    socket().replace(code::PVE_EXPLORE, step);
    EXPECT_EQ(explorer.advance(), NORMALMONSTER);
    EXPECT_EQ(progress().curPve->eventStar, 10) << "a row of a billion stars would never be drawn";
}

TEST_F(ExplorationTest, AMonstersFigureIsReadByItsNameAsTheStepArrivesAndOneThisBuildLacksIsPassedOver) {
    const std::string soldier = tables::rolePath("xiaobing");
    const struct {
        const char* pic;
        const char* figure;
        bool isRead;
    } cases[] = {
        {"kulougongshouLV2", "kulougongshou", true},
        {"wumingshi", "wumingshi", false},
    };
    for (const auto& monster : cases) {
        SCOPED_TRACE(monster.pic);
        logInAt(3);
        explorer.enter(3);
        const auto& figures = context().engine.service<engine::ArmatureCache>();
        ASSERT_FALSE(figures.contains(soldier));
        STCExplore step;
        step.set_type(NORMALMONSTER);
        step.set_pic(monster.pic);
        socket().replace(code::PVE_EXPLORE, step);
        explorer.tapWhenPossible(tag::kAdvance);
        waitUntil([&] { return progress().curPve && progress().curPve->pic == monster.pic; });
        EXPECT_EQ(figures.contains(tables::rolePath(monster.figure)), monster.isRead);
        EXPECT_FALSE(figures.contains(soldier));
        waitUntil([&] { return offers(tag::kCard); });
        // The card shows the figure it names, or none at all; never the common soldier in its place.
        const auto figure = widget(tag::kCard)->findByTag(widgets::kFigure).as<engine::Armature>();
        EXPECT_EQ(figure ? figure->path() : "", monster.isRead ? tables::rolePath(monster.figure) : "");
        EXPECT_FALSE(figures.contains(soldier));
    }
}

TEST_F(ExplorationTest, TheBossButtonWearsItsPortraitWingsAndCaptionOnlyWithABossPicture) {
    logInAt(5);
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture);
        if (!withPicture) socket().edit<STCPveEnter>(code::PVE_ENTER, [](auto& reply) { reply.clear_bosspic(); });
        explorer.enter(4);
        socket().restore(code::PVE_ENTER);
        ASSERT_TRUE(shown(tag::kBoss)) << "a boss stage left behind";
        for (const char* part : {"bossPic", "bossWingLeft", "bossWingRight", "bossCaption"}) {
            EXPECT_EQ(static_cast<bool>(shown(part)), withPicture) << part;
        }
        EXPECT_TRUE(shown("bossTries"));
    }
}

TEST_F(ExplorationTest, AMonsterCardStandsOnItsLowerLeftCorner) {
    logInAt(3);
    explorer.enterAt(3, NORMALMONSTER);
    const engine::Rect box = widget(tag::kCard)->worldBounds();
    const engine::Vec2 holder = widget(tag::kCardHolder)->toWorld();
    EXPECT_NEAR(box.x - holder.x, -85, 1);
    EXPECT_NEAR(box.y - holder.y, -106, 1);
}

TEST_F(ExplorationTest, ALostBattleLeavesItsCard) {
    logIn({.level = 70, .edit = [](auto& account) {
               account.set_furtheststage(73);
               for (auto& hero : *account.mutable_heroes()) {
                   // A hero 600008 at level 1 would be due for its level-up guide.
                   hero.set_grade(hero.generalid() == 600008 ? 2 : 1);
                   hero.set_soldiersgrade(0);
               }
           }});
    explorer.enterAt(73, BOSSWAR, 30);
    explorer.settleCard();
    waitFor(tag::kCard);
    EXPECT_EQ(player().pveInfo.maxPveId, 73);
}

TEST_F(ExplorationTest, AChaptersLastBossBringsATalkAndItsAwardsOnce) {
    logInAt(10);
    explorer.record(10).set_star(15);
    explorer.enter(10);
    const auto holdsTheBackKey = [this] {
        waitFor("talk");
        pressBack();
        return shown("talk") && explorer.campaign().stageScreen();
    };
    tap(tag::kAdvance);
    EXPECT_TRUE(holdsTheBackKey()) << "before the card";
    EXPECT_FALSE(shown(tag::kCard));
    explorer.finishTalk();
    explorer.settleCard();
    EXPECT_TRUE(holdsTheBackKey()) << "after the win";
    EXPECT_TRUE(sees("点击屏幕继续")) << "the award beneath the talk waits";
    explorer.finishTalk();
    tapText("点击屏幕继续");
    EXPECT_TRUE(offers(tag::kAdvance) && offers(tag::kBoss));
    explorer.campaign().stageScreen()->flushAll();
    EXPECT_FALSE(sees("通关奖励"));
    expectMirrored();
}

TEST_F(ExplorationTest, TheSpeakersOfATalkStandClearOfTheProgressPointsOnBothSidesAtBothWidths) {
    constexpr gui::Tag kNamePlate{497};
    for (const int width : {960, 1136}) {
        setScreenWidth(width);
        logInAt(10);
        explorer.record(10).set_star(15);
        explorer.record(10).set_progress(3);
        explorer.enter(10);
        tap(tag::kAdvance);
        waitFor("talk");
        const auto strip = widget(tag::kProgressStrip);
        int lines = 0;
        for (; shown("talk"); ++lines) {
            const engine::Rect name = widget(kNamePlate)->worldBounds();
            for (const auto& point : strip->children()) {
                if (!point->isShown()) continue;
                EXPECT_TRUE(name.intersection(point->worldBounds()).isEmpty())
                    << "line " << lines + 1 << ", point " << point->tag() << " at " << width;
            }
            tap("talk");
        }
        EXPECT_EQ(lines, 4) << "two from each side";
    }
}

TEST_F(ExplorationTest, AWinAnsweredOnTheStageScreenBringsNoTalkOnTheNextReturn) {
    logInAt(10);
    explorer.record(10).set_star(15);
    explorer.enter(10);
    ASSERT_EQ(explorer.advance(), BOSSWAR);
    socket().delay(code::PVE_ATTACK_RESULT, std::chrono::seconds(60));
    explorer.settleCard();
    waitUntil([this] { return player().pveInfo.maxPveId == 11; }, 90);
    socket().delay(code::PVE_ATTACK_RESULT, {});
    explorer.closePopups();
    ASSERT_FALSE(shown("talk"));
    tapText("点击屏幕继续");
    // A rematch moves nothing on: the stage screen it returns to owes no talk.
    progress().bossCount = 3;
    tap(tag::kBoss);
    explorer.fight();
    waitFor(tag::kBackdrop);
    wait(0.5);
    EXPECT_FALSE(shown("talk"));
}

TEST_F(ExplorationTest, TheStarBoardsTabStaysOnScreenWhileItBobsAtBothWidths) {
    for (const int width : {960, 1136}) {
        SCOPED_TRACE(width);
        setScreenWidth(width);
        logInAt(3);
        explorer.enter(3);
        ASSERT_TRUE(offers("starBoardHideBtn"));
        engine::Rect swept = widget("starBoardHideBtn")->worldBounds();
        for (int frame = 0; frame < 60; ++frame, frames(1))
            swept = swept.united(widget("starBoardHideBtn")->worldBounds());
        EXPECT_GE(swept.x, 0);
        EXPECT_LE(swept.right(), static_cast<float>(width));
        EXPECT_GE(swept.width, widget("starBoardHideBtn")->worldBounds().width + 9) << "it bobs";
    }
}

TEST_F(ExplorationTest, TheOpenDropPanelShowsItsWholeTitleAndItsIconsApart) {
    logInAt(6);
    explorer.enter(4);
    wait(0.5);
    const auto title = widget("dropTitle");
    EXPECT_EQ(title->shownBounds().height, title->worldBounds().height) << "cut by the top of the screen";
    std::vector<engine::Rect> icons;
    for (const auto& child : widget("dropPanel")->children()) {
        if (child == title) continue;
        engine::Rect box = child->worldBounds();
        child->visit([&](const engine::Node& part) {
            if (part.isShown()) box = box.united(part.worldBounds());
        });
        EXPECT_LE(box.top(), title->worldBounds().y);
        for (const engine::Rect& other : icons) EXPECT_TRUE(box.intersection(other).isEmpty());
        icons.push_back(box);
    }
    EXPECT_GE(icons.size(), 3U) << "icons in more than one row";
}

TEST_F(ExplorationTest, RematchesAreBoughtBackUntilTheResetsRunOut) {
    logInAt(6);
    explorer.enter(4);
    for (const auto* question : {"还剩2次", "还剩1次", "今日重置机会已经用完了"}) {
        explorer.record(4).set_bosswins(3);
        progress().bossCount = 0;
        tap(tag::kBoss);
        ASSERT_TRUE(sees(question));
        if (sees("消耗50钻石重置")) tapText("确定");
    }
    EXPECT_EQ(player().member.diamond, 100 * kLevel - 100);
    expectMirrored();
}

} // namespace
