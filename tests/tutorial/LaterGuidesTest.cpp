#include "devserver/state.pb.h"
#include "engine/Scene.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/CardDrawGuide.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/city/Doors.h"
#include "features/tutorial/Tutorial.h"
#include "player/Player.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "support/Newbie.h"

namespace {

namespace draw = proto::chooseCard;

constexpr int kFirstBoss = 10003, kChooseCard = 10004;
constexpr int kCardDrawFunction = 22;
constexpr gui::Tag kConfirmCancel{3988};
constexpr gui::Tag kConfirmOk{3989};
constexpr std::int64_t kFarFuture = 4'000'000'000'000; // in milliseconds since the epoch

/// The guides that follow the tutorial's stage, played by touch from where they start.
class LaterGuidesTest : public support::GameTest {
protected:
    /// Logs in with only the boss of the tutorial's stage left, at the level that opens the altar.
    void beginAtTheBoss() {
        logIn({.level = 0, .edit = [&](devserver::state::Account& account) {
                   account.mutable_member()->set_name("赫尔墨斯");
                   account.mutable_member()->set_grade(2);
                   account.mutable_member()->add_functionid(kCardDrawFunction);
                   auto& stage = (*account.mutable_campaign()->mutable_stages())[0];
                   stage.set_cardsdone(3);
                   stage.set_progress(3);
                   stage.set_star(99);
               }});
    }
    /// A player past the tutorial who has not drawn yet, whose diamond draw is not free.
    void logInWithoutFreeDraw(std::int64_t diamonds) {
        logIn({.level = 20, .edit = [=](devserver::state::Account& account) {
                   account.mutable_member()->set_gold(diamonds);
                   account.mutable_tutorial()->clear_hasdrawn();
                   account.mutable_carddraws()->set_diamondfreeat(kFarFuture);
               }});
    }
    int step() { return game().feature<tutorial::Tutorial>().guideManager.curStep(); }
    carddraw::CardDraw& cardDraw() { return game().feature<carddraw::CardDraw>(); }
    int drawsOf(int kind) {
        const auto& counts = account().carddraws().counts();
        return counts.contains(kind) ? counts.at(kind) : 0;
    }

    support::Newbie m_newbie{*this};
};

TEST_F(LaterGuidesTest, AfterTheBossTheFreeDiamondDrawIsGuidedAndBringsAWholeHero) {
    beginAtTheBoss();
    const int heroes = account().heroes_size();
    const auto diamonds = account().member().gold();
    m_newbie.playUntil([&] { return context().guide.curGuide == kFirstBoss; });
    m_newbie.playUntilStep(kChooseCard, 2);
    EXPECT_TRUE(cardDraw().altar());
    m_newbie.playUntilStep(kChooseCard, 3);
    EXPECT_EQ(drawsOf(draw::diamond_one), 1);
    m_newbie.playUntilStep(kChooseCard, 4);
    m_newbie.playUntil([&] { return !context().guide.running(); });
    EXPECT_FALSE(cardDraw().altar());
    EXPECT_EQ(account().member().gold(), diamonds);
    EXPECT_EQ(account().heroes_size(), heroes + 1);
    EXPECT_EQ(account().heroes().rbegin()->star(), 1) << "a whole hero, not its fragments";
    EXPECT_EQ(player().cards.ownedHeroes().size(), static_cast<std::size_t>(heroes + 1));

    // Done with, it is not named again.
    logInAgain();
    wait(2);
    EXPECT_NE(context().guide.curGuide, kChooseCard);
}

TEST_F(LaterGuidesTest, ACancelledOrUnaffordableDrawGivesTheAltarBack) {
    for (const bool canPay : {true, false}) {
        SCOPED_TRACE(canPay ? "cancelled" : "too few diamonds");
        logInWithoutFreeDraw(canPay ? 10'000 : 0);
        ASSERT_EQ(context().guide.curGuide, kChooseCard);
        m_newbie.playUntilStep(kChooseCard, 2);
        m_newbie.act();
        // The price is asked either way; without the diamonds its OK sends nothing.
        waitUntil([&] { return offers(kConfirmCancel); }, 5);
        tap(canPay ? kConfirmCancel : kConfirmOk);
        wait(0.5);
        EXPECT_FALSE(context().guide.running());
        EXPECT_FALSE(shown("guideShade"));
        EXPECT_EQ(drawsOf(draw::diamond_one), 0);
        // The altar answers the player again.
        ASSERT_TRUE(offers(carddraw::tag::kDiamondOne));
        tap(carddraw::tag::kDiamondOne);
        waitUntil([&] { return offers(kConfirmCancel); }, 5);
        tap(kConfirmCancel);
        wait(0.5);
        EXPECT_TRUE(offers(carddraw::tag::kClose));
    }
}

TEST_F(LaterGuidesTest, TheDrawGuideEndsAtOnceWhileTheAltarIsLocked) {
    logIn({.level = 1});
    ASSERT_FALSE(player().functions.isOpenFun(kCardDrawFunction));
    context().guide.starGuide(kChooseCard);
    EXPECT_FALSE(context().guide.running());
    EXPECT_FALSE(shown("guideShade"));
    wait(0.5);
    EXPECT_TRUE(offers(city::tagOf(city::Building::Gate)));
}

} // namespace
