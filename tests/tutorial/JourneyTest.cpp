/*
 * Plays the opening of the game by touch from a fresh start, then breaks it off in various ways to
 * see that it resumes. m_newbie follows the guides until a condition or a step number is reached,
 * and the tests look at the game at that point. account() is the dev server's record and player()
 * the client's copy, so comparing the two shows whether they drifted apart. The four guides come
 * up in the order of their numbers, and their steps have to be awaited in that order.
 */
#include "core/WindowTags.h"
#include "engine/Scene.h"
#include "features/campaign/stage/StageTags.h"
#include "features/city/Doors.h"
#include "features/login/Login.h"
#include "features/prebattle/Tags.h"
#include "features/tutorial/Tutorial.h"
#include "player/Player.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Explorer.h"
#include "support/GameTest.h"
#include "support/Mirror.h"
#include "support/Newbie.h"

namespace {

using support::holdingsOf;

constexpr int kFirstBattle = 10000, kSecondBattle = 10001, kFirstEvent = 10002, kFirstBoss = 10003;
constexpr int kSummonCard = 508;
using core::tag::kAlertOk;
constexpr gui::Tag kGate = city::tagOf(city::Building::Gate);
using campaign::tag::kAdvance;
using prebattle::tag::kAttack;
constexpr gui::Tag kThirdSlot = prebattle::tag::kSlots + 3;

class JourneyTest : public support::GameTest {
protected:
    void beginAtTheBoss(const std::function<void(devserver::state::Account&)>& edit = {}) {
        support::logInAtTheBoss(*this, edit);
    }

    // at(0) needs the card to be owned, so the test that takes it away asks for an empty list
    // instead.
    bool isSummonPlaced() { return player().cards.skillCards().ofTemplate(kSummonCard).at(0)->state == 1; }

    support::Newbie m_newbie{*this};
};

TEST_F(JourneyTest, NewcomerPlaysTheOpeningAndFindsItAllAgain) {
    m_newbie.startGame();
    // Each wait must see its guide as the current one, so the loop checks the order as well as the
    // presence of the four.
    for (const int guide : {kFirstBattle, kSecondBattle, kFirstEvent, kFirstBoss}) {
        m_newbie.playUntil([&] { return context().guide.curGuide == guide; });
    }
    m_newbie.finishTutorial();
    wait(3);
    EXPECT_TRUE(isSummonPlaced());
    EXPECT_EQ(holdingsOf(player()), holdingsOf(account()));

    support::Explorer explorer(*this);
    const int firstStage = tables::Chapters::kFirstStage;
    explorer.closePopups();
    explorer.tapWhenPossible(kGate);
    explorer.tapWhenPossible(std::to_string(firstStage));
    m_newbie.playUntil([&] { return account().furtheststage() > firstStage && shown(kAdvance); });
    const std::string name = player().member.name;
    const auto holdings = holdingsOf(player());
    EXPECT_EQ(holdings, holdingsOf(account()));

    m_newbie.startGame();
    waitFor(kGate);
    wait(2);
    explorer.closePopups();
    EXPECT_FALSE(context().guide.running());
    EXPECT_TRUE(offers(kGate));
    EXPECT_EQ(player().member.name, name);
    EXPECT_EQ(player().pveInfo.maxPveId, firstStage + 1);
    EXPECT_EQ(holdingsOf(player()), holdings);
}

TEST_F(JourneyTest, TheFirstGuideTakesItsTargetsTouchAndTheSecondWaitsForItsFaceOff) {
    m_newbie.startGame();
    for (const auto& [step, target] : {std::pair{2, kAdvance}, std::pair{4, kAttack}}) {
        m_newbie.playUntilStep(kFirstBattle, step);
        EXPECT_FALSE(shown(target)->isTouchable()) << "step " << step;
    }
    m_newbie.playUntilStep(kSecondBattle, 15);
    EXPECT_TRUE(shown(kAdvance)->isTouchable()) << "the second battle's steps leave it its touch";

    // The attack's highlight comes up from the step that leads past the unused ones: the screen's next rest redraws
    // it.
    const auto& manager = game().feature<tutorial::Tutorial>().guideManager;
    // The step number can change before its highlight is up, so both are awaited.
    m_newbie.playUntil([&] { return manager.curStep() == 20 && shown("guideShade"); });
    EXPECT_FALSE(context().guide.isFindWidget);
    EXPECT_TRUE(shown(kAttack)->isTouchable());
}

TEST_F(JourneyTest, QuittingAtEveryStepNeverLocksTheGame) {
    const std::map<int, std::vector<int>> steps{{kFirstBattle, {1, 2, 3, 4, 5}},
                                                {kSecondBattle, {14, 15, 16, 20, 21}},
                                                {kFirstEvent, {1, 2, 3, 4}},
                                                {kFirstBoss, {1, 2, 3, 4, 5, 6, 7, 8}}};
    m_newbie.startGame();
    for (const auto& [guide, numbers] : steps) {
        for (const int step : numbers) {
            SCOPED_TRACE(fmt::format("guide {}, step {}", guide, step));
            m_newbie.playUntilStep(guide, step);
            // The next round has to reach its step from whatever this restart resumed, so a guide
            // that locked the screen would stop the loop there.
            m_newbie.startGame();
        }
    }
    m_newbie.finishTutorial();
}

TEST_F(JourneyTest, AGuidedRequestThatIsRefusedOrLostLeadsBackToLoginAndTheGuideResumes) {
    namespace code = proto::code;
    // A refused request is answered with an error, any other gets no answer at all. The first
    // case, for instance, refuses PVE_EXPLORE at step 2 of guide 10000.
    struct Case {
        int guide, step, request;
        bool isRefused;
    };
    const Case cases[] = {{kFirstBattle, 2, code::PVE_EXPLORE, true},
                          {kFirstBattle, 4, code::PVE_ATACK, false},
                          {kFirstEvent, 3, code::PVE_TURNOVER, true},
                          {kFirstBoss, 7, code::BATTLE_READY, false}};
    m_newbie.startGame();
    for (const auto [guide, step, request, isRefused] : cases) {
        SCOPED_TRACE(fmt::format("guide {}, step {}", guide, step));
        m_newbie.playUntilStep(guide, step);
        isRefused ? socket().refuse(request, proto::error::SYSTEM) : socket().ignore(request);
        m_newbie.playUntil([&] {
            // The condition is asked again and again while playing, so it also closes the alert
            // that stands before the login scene, once its button can be tapped.
            if (const auto ok = shown(kAlertOk); ok && canTap(ok)) tapNode(ok);
            return game().feature<login::Login>().isInLoginScene();
        });
        // Without this the resumed guide would meet the same refusal or silence again.
        socket().restoreAll();
        m_newbie.enterGame();
    }
    m_newbie.finishTutorial();
}

TEST_F(JourneyTest, GuidedBattlesTeachTheirCards) {
    m_newbie.startGame();
    for (const auto& [guide, attackStep] : {std::pair{kFirstBattle, 4}, std::pair{kFirstBoss, 7}}) {
        m_newbie.playUntilStep(guide, attackStep);
        // Stopping at btn_OK too keeps the play from running on past a battle that gave no lesson.
        m_newbie.playUntil([&] { return scene()->findByName("guideFinger") || shown("btn_OK"); });
        EXPECT_FALSE(shown("btn_OK")) << "the battle of guide " << guide << " ended without its lesson";
    }
}

TEST_F(JourneyTest, SummonGoesOnlyIntoTheSlotThatIsShown) {
    beginAtTheBoss();
    m_newbie.playUntilStep(kFirstBoss, 5);
    // Forgets what was sent on the way here, so that a placement found below could come from the
    // drag alone.
    socket().sent().clear();
    drag(centreOf(shown(gui::Tag{kSummonCard})), centreOf(shown(kThirdSlot)));
    wait(1);
    EXPECT_THAT(sentSinceLogin(), testing::Not(testing::Contains(proto::code::ARMING_UPDATE_SKILL_CARD_LOCATION)));

    m_newbie.playUntilStep(kFirstBoss, 6);
    EXPECT_TRUE(isSummonPlaced());
}

TEST_F(JourneyTest, WithoutTheSummonTheBossGuideGoesOnToTheAttack) {
    // The edit relies on the summon being the last arming of this account, which the assertion
    // after it confirms.
    beginAtTheBoss([](auto& account) { account.mutable_armings()->RemoveLast(); });
    ASSERT_TRUE(player().cards.skillCards().ofTemplate(kSummonCard).empty());
    m_newbie.playUntilStep(kFirstBoss, 7);
    EXPECT_TRUE(shown(kAttack)->worldBounds().contains(scene()->findByName("guidePointer")->toWorld()));
}

} // namespace
