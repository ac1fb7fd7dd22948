#include <gmock/gmock.h>

#include <optional>

#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/city/City.h"
#include "features/city/overlay/FoldingButtons.h"
#include "features/city/overlay/MainUI.h"
#include "features/city/scene/MainScene.h"
#include "features/devpanel/DeveloperPanel.h"
#include "features/devpanel/GmPanelTags.h"
#include "gui/CheckBox.h"
#include "gui/CursorTextField.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "tables/HeroTemplate.h"
#include "tables/Table.h"
#include "tables/Tables.h"
#include "widgets/MyPanel.h"

using namespace testing;
namespace code = proto::code;
using devpanel::DeveloperPanel;

namespace {

constexpr gui::Tag kSettingsButton{2};
constexpr int kScrollItem = 786;

// The ticks share the amount, and a filled id field adds a command of its own. Ticks 1 and 5 with
// amount 500 and ids 6 and 786 give four commands, ticks first. An empty amount is passed on as an
// empty value for the server to judge, and an amount without a tick or id yields nothing.
TEST(DeveloperPanelCommands, EachTickedBoxAndEachFilledIdMakesOneCommandInOrder) {
    EXPECT_THAT(DeveloperPanel::commands({false, true, false, false, false, true}, "500", "6", "", "786"),
                ElementsAre("@gm silver=500", "@gm attackToken=500", "@gm general={id:6,patch:500}",
                            "@gm item={id:786,value:500}"));
    EXPECT_THAT(DeveloperPanel::commands({true}, "", "", "502", ""),
                ElementsAre("@gm bonds=", "@gm arming={id:502,patch:}"));
    EXPECT_THAT(DeveloperPanel::commands({false, false, false, false, false, false}, "9", "", "", ""), IsEmpty());
}

class DeveloperPanelTest : public support::GameTest {
protected:
    void logInAsDeveloper(bool allowed) {
        // Set on the server only. The client's switch below is on in either case, so the panel
        // opens even when its commands will be refused.
        server().context().options.developerCommands = allowed;
        logIn({.level = 30, .switches = {.sdkMode = 0, .developerPanel = true}});
    }

    city::MainUI& overlay() { return *game().feature<city::City>().scene()->mainUI(); }

    void openPanel() {
        // The button may be folded away, so the group is toggled only if it cannot be tapped yet;
        // toggling it regardless could fold it in. The wait lets the movement finish.
        if (!canTap(overlay().get(kSettingsButton))) tapNode(overlay().rightDown().toggle());
        wait(1);
        tapNode(overlay().get(kSettingsButton));
        wait(0.5);
        // A failed ASSERT in a helper ends the helper alone, and the calling test goes on.
        ASSERT_TRUE(feature().panel());
    }
    DeveloperPanel& feature() { return game().feature<DeveloperPanel>(); }
    gui::Ref<gui::Widget> view() { return feature().panel()->curView(); }
    /// Types into the emptied field, as the player would.
    void fill(gui::Tag field, const std::string& text) {
        const auto target = view()->get<gui::CursorTextField>(field);
        target->setText("");
        tapNode(target);
        type(text);
        frames(2);
    }
    /// A hero that the player has none of.
    int newHero() {
        for (const auto& hero : tables().generalDataInfo()) {
            if (player().cards.heroes().ofTemplate(hero.id).empty()) return hero.id;
        }
        return 0;
    }

    devserver::DeveloperCommands& stand() { return server().features().developerCommands; }
};

// Calls the parser directly, so nothing is granted here. A command must match to its last
// character: a trailing space, a missing "@gm", an exponent or the wrong key name gives nullopt. A
// currency amount must be above 0 and within range, whereas a patch of 0 is valid for a hero, and
// an unknown hero id is refused.
TEST_F(DeveloperPanelTest, TheStandInReadsEachCommandStrictly) {
    logIn({.level = 10});
    const int hero = tables().generalDataInfo().begin()->id;
    struct Case {
        std::string command;
        std::optional<tables::Award> award;
    };
    const Case cases[]{
        {"@gm silver=500", tables::Award{proto::award::SILVER, 0, 500}},
        {"@gm bonds=7", tables::Award{proto::award::BOND, 0, 7}},
        {"@gm general={id:" + std::to_string(hero) + ",patch:0}", tables::Award{proto::award::GENERAL, hero, 0}},
        {"@gm item={id:786,value:2}", tables::Award{proto::award::ITEM, kScrollItem, 2}},
        {"@gm silver=", std::nullopt},
        {"@gm silver=-5", std::nullopt},
        {"@gm silver=5a", std::nullopt},
        {"@gm silver=1e3", std::nullopt},
        {"@gm silver=0", std::nullopt},
        {"@gm silver=99999999999", std::nullopt},
        {"@gm gold=5", std::nullopt},
        {"@gm general={id:99999,patch:0}", std::nullopt},
        {"@gm item={id:786,patch:2}", std::nullopt},
        {"@gm item={id:786,value:2} ", std::nullopt},
        {"silver=500", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.command);
        EXPECT_EQ(stand().read(test.command), test.award);
    }
}

TEST_F(DeveloperPanelTest, ADevelopersBuildOpensThePanelWhoseGrantsReachOnlyTheSender) {
    logInAsDeveloper(true);
    std::optional<support::Driver> other{std::in_place, *this,
                                         [](std::string_view line) { ADD_FAILURE() << "the other client: " << line; }};
    other->logIn({.level = 20});
    openPanel();
    // The client's member.gold corresponds to the server's silvercoin, as the last comparison of
    // this test shows, so a silver grant is what changes it.
    const std::int64_t gold = player().member.gold;
    const int hero = newHero();
    ASSERT_NE(hero, 0);
    tapNode(view()->get(devpanel::tag::kFirstBox + 1));
    EXPECT_TRUE(view()->get<gui::CheckBox>(devpanel::tag::kFirstBox + 1)->isSelected());
    // One press now sends two commands, silver=0 and the hero with patch 0. The refusal of the
    // first must not keep the second from being granted.
    fill(devpanel::tag::kAmount, "0");
    fill(devpanel::tag::kHero, std::to_string(hero));
    tap(devpanel::tag::kSend);
    wait(1);
    // Silver with an amount of 0 is refused; the hero comes whole.
    EXPECT_TRUE(sees("参数错误"));
    tapText("确定");
    EXPECT_EQ(player().member.gold, gold);
    EXPECT_EQ(player().cards.heroes().ofTemplate(hero).size(), 1U);
    fill(devpanel::tag::kAmount, "500");
    // The silver box stays ticked from before. Emptying the hero field leaves one command for this
    // press, which makes three messages in all.
    view()->get<gui::CursorTextField>(devpanel::tag::kHero)->setText("");
    tap(devpanel::tag::kSend);
    wait(1);
    EXPECT_EQ(player().member.gold, gold + 500);
    const auto sent = socket().sent().all<proto::chat::CTSChatMessage>(code::CHAT_CHAT_MESSAGE);
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[1].channel(), DeveloperPanel::kMasterChannel);
    EXPECT_EQ(sent[2].msg(), "@gm silver=500");
    // Commands travel as chat messages, so the other client must receive none of them and keep its
    // own balance.
    EXPECT_EQ(other->socket().received().count(code::CHAT_CHAT_MESSAGE), 0);
    EXPECT_EQ(other->player().member.gold, other->account().member().silvercoin());
}

TEST_F(DeveloperPanelTest, WithTheOptionOffEveryCommandIsRefusedAndNothingIsGranted) {
    logInAsDeveloper(false);
    openPanel();
    const std::int64_t gold = player().member.gold;
    fill(devpanel::tag::kAmount, "500");
    tapNode(view()->get(devpanel::tag::kFirstBox + 1));
    tap(devpanel::tag::kSend);
    wait(1);
    EXPECT_EQ(player().member.gold, gold);
    // Both sides are compared, which rules out a grant that the server made without telling the
    // client.
    EXPECT_EQ(account().member().silvercoin(), gold);
    EXPECT_TRUE(context().alerts.hasAlert());
}

TEST_F(DeveloperPanelTest, TheShippedBuildKeepsTheSettingsButtonAway) {
    logIn({.level = 30});
    // The button is missing from the overlay altogether, not merely folded away, because this
    // login leaves the panel's switch at its default.
    EXPECT_FALSE(overlay().find(kSettingsButton));
}

TEST_F(DeveloperPanelTest, MatchingAsksTheArenaAndItsAnswerGoesToTheMatchingScreen) {
    logInAsDeveloper(true);
    openPanel();
    tap(devpanel::tag::kMatch);
    wait(0.5);
    EXPECT_EQ(socket().sent().last<proto::pvp::CTSPvpState>(code::PVP_STATE).state(), proto::pvp::seek);
    EXPECT_TRUE(sees("正在为你寻找实力相当的对手"));
    tap(challenges::tag::kMatchingCancel);
    // Leaving the screen takes a round trip: cancelling sends the stop state, and the server's
    // answer closes the view, hence the wait.
    wait(0.5);
    EXPECT_EQ(socket().sent().last<proto::pvp::CTSPvpState>(code::PVP_STATE).state(), proto::pvp::stop);
    EXPECT_FALSE(shown(challenges::tag::kMatchingCancel)) << "the stopping answer closes it";
    tap(devpanel::tag::kSpectate);
    // The answer to the spectate button is looked for in the log, not on the screen.
    EXPECT_THAT(logLines(), Contains(HasSubstr("cooldown 5")));
}

} // namespace
