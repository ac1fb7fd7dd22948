/*
 * Plays the hero trials through the game's own widgets and compares three things: what is on
 * screen, what the client has sent, and what the account on the server holds. The fixture logs in,
 * goes to the trials and waits for the popup and then for the daily button, because the popup
 * stands before the server's answer lets a trial be entered. Tests then tap, or write straight
 * into the feature's records to reach a state quickly. account() is the server's side and player()
 * the client's, so a battle's cost and gain are checked on both.
 */
#include <gmock/gmock.h>

#include "core/Session.h"
#include "core/routes/City.h"
#include "features/battle/Battles.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/DifficultyTags.h"
#include "features/challenges/trials/TrialsTags.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "support/Explorer.h"
#include "support/GameTest.h"
#include "tables/Item.h"
#include "tables/Tables.h"
#include "widgets/GuideViewTags.h"
#include "widgets/MyPanel.h"

namespace {

using testing::EndsWith;
using testing::UnorderedElementsAre;
namespace code = proto::code;
namespace dtag = challenges::difficultyTag;
namespace ttag = challenges::trialTag;

// The enter buttons are named after their trial's row: 1 the daily one, 2 and 3 those of some days.
constexpr auto kDaily = "1", kPhysical = "2", kMagic = "3";

class TrialsTest : public support::GameTest {
protected:
    challenges::HeroTrial& trials() { return game().feature<challenges::Challenges>().trials; }
    bool hasSent(int code) { return std::ranges::count(sentSinceLogin(), code) > 0; }

    /// The virtual clock starts on a Wednesday, when the third trial opens and the second does not.
    void openPopup(const Account& account = {.level = 40}) {
        logIn(account);
        context().navigator.go(core::route::City{core::route::CityEntry::Trials});
        waitUntil([&] { return bool(trials().popup()); });
        waitUntil([&] { return trials().popup() && offers(kDaily); });
    }

    // The label belongs to the panel of a chosen trial, so callers test showChose() first, in the
    // same condition.
    std::string count() { return widget<gui::Label>(dtag::kCount)->text(); }

    support::Explorer explorer{*this};
};

TEST_F(TrialsTest, OnlyTheTrialsOpenTodayCanBeEnteredAndNoneBeforeTheServerSays) {
    logIn({.level = 40});
    context().navigator.go(core::route::City{core::route::CityEntry::Trials});
    waitUntil([&] { return bool(trials().popup()); });
    // Looked at as soon as the popup stands, which is why openPopup() is not used here: it would
    // wait until the daily button is offered.
    for (const auto* name : {kDaily, kPhysical, kMagic}) EXPECT_FALSE(shown(name)) << name;
    waitUntil([&] { return offers(kDaily); });
    EXPECT_TRUE(offers(kMagic));
    EXPECT_FALSE(offers(kPhysical));
    // The cards are numbered four above the buttons: "1" goes with HeroTrial_5, "2" with
    // HeroTrial_6, "3" with HeroTrial_7.
    EXPECT_TRUE(trials().popup()->find("HeroTrial_6")->isGrey());
    EXPECT_FALSE(trials().popup()->find("HeroTrial_7")->isGrey());
    EXPECT_TRUE(sees("神之墓地"));
    EXPECT_TRUE(sees("每周一、三、五、日，00:00开启"));
    pressBack();
    EXPECT_FALSE(trials().popup());
}

TEST_F(TrialsTest, ThePanelCoversThePopupsTitleUntilItCloses) {
    openPopup();
    // Kept across the panel's opening and closing, so that all three checks ask the same node.
    const auto title = trials().popup()->get("plate");
    EXPECT_TRUE(title->isVisible());
    tap(kDaily);
    waitUntil([&] { return trials().showChose() && offers(dtag::kFirstEnter); });
    EXPECT_FALSE(title->isVisible());
    EXPECT_FALSE(sees("英雄试炼"));
    trials().showChose()->close();
    waitUntil([&] { return !trials().showChose(); });
    EXPECT_TRUE(title->isVisible());
}

TEST_F(TrialsTest, ABattleCostsItsStaminaAndAnAttemptAndComesBackToItsPanel) {
    openPopup();
    tap(kDaily);
    waitUntil([&] { return trials().showChose() && offers(dtag::kFirstEnter); });
    EXPECT_EQ(count(), "剩余次数:5");
    // Each tier shows the level that opens it, and nothing else.
    for (int tier = 0; const char* grade : {"25", "30", "45", "60", "75", "90"}) {
        EXPECT_EQ(widget<gui::Label>(dtag::kFirstGrade + tier++)->text(), grade);
    }
    // At 40 the tiers of 25 and 30 are open, the third, of 45, is not.
    EXPECT_TRUE(offers(dtag::kFirstEnter + 1));
    EXPECT_FALSE(offers(dtag::kFirstEnter + 2));
    EXPECT_TRUE(widget(dtag::kFirstLock + 2)->isVisible());
    // Stamina, gold and items are copied before the battle, since account() will show the changed
    // values afterwards.
    const auto stamina = account().member().attacktoken();
    const auto gold = account().member().silvercoin();
    const auto itemsBefore = account().items();
    tap(dtag::kFirstEnter);
    explorer.fight();
    waitUntil([&] { return trials().showChose() && trials().popup() && count() == "剩余次数:4"; }, 120);
    // The daily trial drops what its card says: a ring's fragments and the scroll that makes it.
    EXPECT_EQ(trials().popup()->find("HeroTrial_5")->get<gui::Label>(ttag::kDrops)->text(), "掉落戒指碎片和合成卷轴");
    std::vector<std::string> dropped;
    for (const auto& [id, held] : account().items()) {
        // An item counts as dropped when its id is new or more of it is held than before; the
        // matcher below then also fails on a third, unexpected one.
        if (!itemsBefore.contains(id) || itemsBefore.at(id) < held) {
            dropped.push_back(context().tables.itemDataInfo().at(id).name);
        }
    }
    EXPECT_THAT(dropped, UnorderedElementsAre(EndsWith("之戒碎片"), EndsWith("戒指图纸")));
    EXPECT_EQ(account().member().attacktoken(), stamina - 6);
    EXPECT_EQ(player().member.attackToken, account().member().attacktoken());
    // Whatever was won is in the mirror once: no more, no less than the stand-in holds.
    EXPECT_EQ(player().member.gold, account().member().silvercoin());
    EXPECT_FALSE(game().feature<battle::Battles>().award.curBattleAward);
    EXPECT_GE(account().member().silvercoin(), gold);
    // The card counts down the wait, and the wait holds the next battle back.
    wait(1.2);
    EXPECT_TRUE(trials().popup()->find("HeroTrial_5")->get(ttag::kCountdown)->isVisible());
    tap(dtag::kFirstEnter);
    EXPECT_TRUE(sees("英雄们还在休息，请等冷却结束"));
}

TEST_F(TrialsTest, AFinishedTrialShowsNoWaitAndItsTiersAskForMoreAttempts) {
    openPopup();
    // Key 5 is the daily trial. Just the client's record is emptied, so the text and the question
    // below come from the client's own check, before anything is sent.
    trials().m_heroTrial[5].set_count(0);
    tap(kDaily);
    waitUntil([&] { return trials().showChose() && offers(dtag::kFirstEnter); });
    EXPECT_EQ(count(), "今日次数已用完");
    tap(dtag::kFirstEnter);
    EXPECT_TRUE(shown(widgets::tag::guideView::kQuestion));
    EXPECT_FALSE(hasSent(code::TRIAL_BATTLE_INFO));
    // The same 1.2 after which the battle test finds its countdown visible, so the card has had
    // time to show one.
    wait(1.2);
    EXPECT_FALSE(trials().popup()->find("HeroTrial_5")->get(ttag::kCountdown)->isVisible());
}

TEST_F(TrialsTest, StaminaBelowTheCostOpensTheStaminaPromptAndSendsNothing) {
    // One short of the 6 that the daily battle takes.
    openPopup({.level = 40, .edit = [](auto& account) { account.mutable_member()->set_attacktoken(5); }});
    tap(kDaily);
    waitUntil([&] { return trials().showChose() && offers(dtag::kFirstEnter); });
    tap(dtag::kFirstEnter);
    EXPECT_TRUE(shown(widgets::tag::guideView::kQuestion));
    EXPECT_FALSE(hasSent(code::TRIAL_BATTLE_INFO));
}

TEST_F(TrialsTest, HoldingAFigureTellsWhatItsMonstersResist) {
    openPopup();
    const auto figure = trials().popup()->find("HeroTrial_6")->find(ttag::kFigure)->find(gui::Tag{2});
    ASSERT_TRUE(figure);
    // Push and release are fired apart, so that the figure is still held while the text is looked
    // for.
    figure->injectPushDown(centreOf(figure));
    figure->fire(gui::Phase::PushDown);
    EXPECT_TRUE(sees("怪物物理伤害免疫"));
    figure->fire(gui::Phase::ReleaseUp);
    EXPECT_FALSE(sees("怪物物理伤害免疫"));
}

TEST_F(TrialsTest, ALogoutForgetsTheTrialsRecordsButNotTheTrialChosenLast) {
    openPopup();
    tap(kDaily);
    waitUntil([&] { return bool(trials().showChose()); });
    // Compared by address after the logout; nothing is read through it.
    const auto* chosen = trials().info;
    // Set by hand, so that surviving the logout can be told from a flag that was false all along.
    trials().isFight = true;
    context().session.loggedOut();
    EXPECT_TRUE(trials().m_heroTrial.empty());
    EXPECT_FALSE(trials().popup());
    EXPECT_TRUE(trials().isFight);
    EXPECT_EQ(trials().info, chosen);
}

} // namespace
