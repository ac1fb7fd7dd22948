/*
 * Tests the popup with the two limited instances, left and right, and the picker of difficulties
 * that either side opens. Several tests write states and attempts straight into the client's list
 * and then navigate to the instances again, so that the popup is drawn from the new values. Waits
 * are pushed as the server would send them. One test fights a real battle to follow stamina,
 * attempts and the wait from the server back to the picker.
 */
#include <gmock/gmock.h>

#include "core/Session.h"
#include "core/routes/City.h"
#include "features/challenges/Challenges.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/activeEctype.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Cooldowns.h"
#include "support/Explorer.h"
#include "support/GameTest.h"
#include "tables/Item.h"
#include "tables/Table.h"
#include "tables/Tables.h"
#include "widgets/MyPanel.h"

namespace {

namespace code = proto::code;
// The enter buttons are numbered in a row from the first, so difficulty n has the tag 900 + n and
// the sixth is 906.
constexpr gui::Tag kFirstEnter{901}, kSixthLock{806}, kCount{746}, kCooldown{750}, kLeftStatus{495}, kRightStatus{496};

class InstancesTest : public support::GameTest {
protected:
    challenges::Instances& instances() { return game().feature<challenges::Challenges>().instances; }
    bool hasSent(int code) { return std::ranges::count(sentSinceLogin(), code) > 0; }

    void openPopup() {
        logIn({.level = 40});
        context().navigator.go(core::route::City{core::route::CityEntry::Instances});
        waitUntil([&] { return instances().popup() && offers("left_btn"); });
    }

    // The side is the name of its button, which must be offered: a greyed side cannot be tapped
    // and the picker would not come.
    void openPicker(const char* side) {
        tap(side);
        waitUntil([&] { return instances().picker() && offers(kFirstEnter); });
    }

    // Returns only once the client itself counts the wait, so the length must be above zero or the
    // condition is not met.
    void startCooldown(int id, int seconds) {
        socket().push(code::CD_CLEAR, support::cooldownPush(id, seconds));
        waitUntil([&] { return player().cooldowns.secondsLeft(id) > 0; });
    }

    /// Empty while the label is hidden.
    std::string status(gui::Tag tag) {
        const auto label = instances().popup()->get<gui::Label>(tag);
        return label->isVisible() ? label->text() : "";
    }

    support::Explorer explorer{*this};
};

TEST_F(InstancesTest, TheBackKeyClosesThePopupAsItsCloseButtonDoes) {
    openPopup();
    pressBack();
    EXPECT_FALSE(instances().popup());
    // The question about leaving the game must stay away: the back key is used up by the popup and
    // does not reach the city behind it.
    EXPECT_FALSE(sees("主神，这就要离开神界了吗？"));
    context().navigator.go(core::route::City{core::route::CityEntry::Instances});
    waitUntil([&] { return instances().popup() && offers("left_btn"); });
    tap("close");
    EXPECT_FALSE(instances().popup());
}

TEST_F(InstancesTest, ABattleCostsStaminaAndAnAttemptAndComesBackToThePicker) {
    openPopup();
    openPicker("left_btn");
    EXPECT_EQ(widget<gui::Label>(kCount)->text(), "剩余次数:3");
    // The sixth opens at level 90.
    EXPECT_FALSE(offers(kFirstEnter + 5));
    EXPECT_TRUE(widget(kSixthLock)->isVisible());
    // Read before the tap, because the cost is checked as a difference against whatever the
    // account started with.
    const auto stamina = account().member().attacktoken();
    tap(kFirstEnter);
    explorer.fight();
    // Named by the tag of the button that opened the picker.
    EXPECT_EQ(context().analytics.levelName(), "pveActive_497_difficulty_1");
    // The defenders fight under the orchard's name.
    EXPECT_EQ(socket().received().last<proto::activeEctype::STCAtack>(code::ACTIVE_ECTYPE_ATTACK).battle().two().name(),
              "金苹果园守卫");
    // Waits for the new count as well as for the picker, so the checks below run after the
    // battle's cost has reached the client.
    waitUntil([&] { return instances().picker() && widget<gui::Label>(kCount)->text() == "剩余次数:2"; }, 60);
    EXPECT_EQ(account().member().attacktoken(), stamina - 6);
    EXPECT_EQ(player().member.attackToken, account().member().attacktoken());
    // The wait after the battle, a quarter of an hour, counts down on the picker.
    ASSERT_TRUE(widget(kCooldown)->isVisible());
    const std::string waitLeft = widget<gui::Label>(kCooldown)->text();
    // Fifteen minutes less a few seconds, such as 00:14:57. The open prefix allows for the time
    // the return takes.
    EXPECT_THAT(waitLeft, testing::StartsWith("00:1"));
    // The label shows whole seconds, so two of them are sure to change a running countdown.
    wait(2);
    EXPECT_NE(widget<gui::Label>(kCooldown)->text(), waitLeft);
    // It holds the next battle back.
    waitUntil([&] { return offers(kFirstEnter); });
    tap(kFirstEnter);
    EXPECT_TRUE(sees("英雄们还在休息，请等冷却结束"));
    EXPECT_EQ(context().analytics.reason, "活动副本");
}

TEST_F(InstancesTest, AClosedInstanceCountsItsWaitAndTheOpenOneSaysWhenItsAttemptsAreGone) {
    struct Case {
        int leftState, leftCount, rightState, rightCount;
        const char *left, *right; // "clock" for a running countdown
    };
    // State 0 is closed and 1 open. A closed side counts down its wait, unless the open side has
    // used up its attempts: then that side says so and the clock is left out. With both open
    // neither says anything, even at 0 attempts.
    const Case cases[]{
        {0, 3, 1, 3, "clock", ""}, {0, 3, 1, 0, "", "今日次数已用完"},
        {1, 2, 0, 3, "", "clock"}, {1, 0, 0, 3, "今日次数已用完", ""},
        {1, 0, 1, 0, "", ""},
    };
    openPopup();
    // Both waits run through all the cases, so a closed side that stays blank does so by the rule
    // and not for lack of a wait.
    startCooldown(4, 600);
    startCooldown(8, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftState << c.leftCount << c.rightState << c.rightCount);
        instances().data_ActiveInfo[0].set_state(c.leftState);
        instances().data_ActiveInfo[0].set_count(c.leftCount);
        instances().data_ActiveInfo[1].set_state(c.rightState);
        instances().data_ActiveInfo[1].set_count(c.rightCount);
        // Navigating again makes the popup take up the values just written into the list.
        context().navigator.go(core::route::City{core::route::CityEntry::Instances});
        waitUntil([&] { return instances().popup() && instances().popup()->isRunning(); });
        wait(1.5);
        for (const auto& [tag, expected] : {std::pair{kLeftStatus, c.left}, std::pair{kRightStatus, c.right}}) {
            // Wrapped in a string_view to compare the text; comparing the plain pointers would
            // compare addresses.
            if (std::string_view(expected) == "clock") {
                // 600 seconds start as 00:10:00, and five rounds of a second and a half or more
                // bring them into the ninth minute. The pattern covers a full minute of delay.
                EXPECT_THAT(status(tag), testing::MatchesRegex("00:(09|10):[0-9][0-9]"));
            } else {
                EXPECT_EQ(status(tag), expected);
            }
        }
    }
}

TEST_F(InstancesTest, AWaitThatEndsLeavesTheClosedSideBlank) {
    openPopup();
    // Long enough to be seen running when the popup opens, short enough to end within the wait
    // below.
    startCooldown(4, 2);
    instances().data_ActiveInfo[0].set_state(0);
    context().navigator.go(core::route::City{core::route::CityEntry::Instances});
    waitUntil([&] { return instances().popup() && instances().popup()->isRunning(); });
    EXPECT_THAT(status(kLeftStatus), testing::StartsWith("00:00:0"));
    wait(3.5);
    // Once the time is up the label is hidden or empty; it does not stay at zero. The right side
    // is open with attempts left and so was blank throughout.
    EXPECT_EQ(status(kLeftStatus), "");
    EXPECT_EQ(status(kRightStatus), "");
}

TEST_F(InstancesTest, TheDropsShowWhileThePictureIsHeldAndAMoveKeepsThem) {
    openPopup();
    const auto picture = instances().popup()->get("left_image");
    const auto drops = [&] { return static_cast<bool>(instances().popup()->find("drops")); };
    // The touch phases are fired at the picture itself, because a tap would press and release at
    // once and the drops show only in between.
    picture->fire(gui::Phase::PushDown);
    EXPECT_TRUE(drops());
    // Icon n is drop n of difficulty n.
    std::vector<std::string> shown;
    for (const auto& icon : instances().popup()->find("drops")->find("icons")->children()) {
        shown.emplace_back(icon->children().front().as<gui::Image>()->imagePath());
    }
    const auto iconOf = [&](int item) { return tables().itemDataInfo().at(item).iconPath(); };
    // Order counts here: items 101, 102 and 103 belong to the first, second and third difficulty.
    EXPECT_THAT(shown, testing::ElementsAre(iconOf(101), iconOf(102), iconOf(103)));
    picture->fire(gui::Phase::Move);
    EXPECT_TRUE(drops());
    picture->fire(gui::Phase::CancelUp);
    EXPECT_FALSE(drops());
    // Held a second time because a cancelled touch and a proper release are separate ways to end,
    // and either must take the drops away.
    picture->fire(gui::Phase::PushDown);
    picture->fire(gui::Phase::ReleaseUp);
    EXPECT_FALSE(drops());
}

TEST_F(InstancesTest, TheFirstRecordIsTheLeftInstanceWhateverItsId) {
    openPopup();
    // The ids are swapped and only the first record is spent. Picking by id would open the other
    // record and show its three attempts; picking by position shows the spent one.
    instances().data_ActiveInfo[0].set_id(2);
    instances().data_ActiveInfo[0].set_count(0);
    instances().data_ActiveInfo[1].set_id(1);
    openPicker("left_btn");
    EXPECT_EQ(widget<gui::Label>(kCount)->text(), "今日次数已用完");
}

TEST_F(InstancesTest, EachInstanceKeepsItsOwnAttempts) {
    openPopup();
    instances().data_ActiveInfo[0].set_count(0);
    openPicker("left_btn");
    EXPECT_EQ(widget<gui::Label>(kCount)->text(), "今日次数已用完");
    tap(kFirstEnter);
    // Without attempts the tap stops in the client, before the battle's details are asked for.
    EXPECT_FALSE(hasSent(code::ACTIVE_ECTYPE_BATTLE_INFO));
    instances().picker()->close();
    waitUntil([&] { return instances().popup() && offers("right_btn"); });
    openPicker("right_btn");
    // Spending the left side's attempts in the list has left the right side's three untouched.
    EXPECT_EQ(widget<gui::Label>(kCount)->text(), "剩余次数:3");
}

TEST_F(InstancesTest, OneClosedSideAtMostIsGreyedTheLeftFirst) {
    openPopup();
    struct Case {
        int leftState, rightState;
        bool leftOffered, rightOffered;
    };
    // With both closed only the left is greyed, and the right button still takes taps although its
    // state is 0. With one closed, that one is greyed.
    for (const auto& [leftState, rightState, leftOffered, rightOffered] :
         {Case{0, 0, false, true}, Case{1, 0, true, false}, Case{0, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << leftState << rightState);
        instances().data_ActiveInfo[0].set_state(leftState);
        instances().data_ActiveInfo[1].set_state(rightState);
        context().navigator.go(core::route::City{core::route::CityEntry::Instances});
        waitUntil([&] { return instances().popup() && sees("金苹果园"); });
        wait(1.1); // past the touch block of the building's tap
        EXPECT_EQ(offers("left_btn"), leftOffered);
        EXPECT_EQ(offers("right_btn"), rightOffered);
    }
}

TEST_F(InstancesTest, ALogoutForgetsTheListAndTheTarget) {
    openPopup();
    // Checked first, since an empty list after the logout would mean nothing if it had been empty
    // before.
    ASSERT_FALSE(instances().data_ActiveInfo.empty());
    // Set by hand because no difficulty is picked in this test, and there must be a target to
    // forget.
    instances().data_Active = challenges::Instances::Target{1, 2};
    context().session.loggedOut();
    EXPECT_TRUE(instances().data_ActiveInfo.empty());
    EXPECT_FALSE(instances().data_Active);
}

} // namespace
