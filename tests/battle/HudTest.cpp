/*
 * Drives the battle HUD by itself with taps, holds and simulated time, then reads back what it
 * shows, what it writes to the shared state and preferences, and which callbacks it fires. A test
 * sets its state first and then calls open(), which builds a new HUD from it. Callbacks add
 * strings to `answers`, so a test can check both their number and their order. Waits matter
 * because banners, pips and dialogue lines change over time.
 */
#include "HudTest.h"

#include "engine/particles/Particles.h"
#include "gui/BitmapLabel.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "support/Clicks.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HudTest, AutoPlayNeedsLevelSevenAndCards) {
    preferences.isAuto = true;
    open();
    // Level 7 from the fixture is enough to offer the button, and with auto play on it is drawn
    // without its bright look.
    EXPECT_FALSE(widget(hud::kAutoButton)->isBright());

    // The exchange empties the hand but keeps the cards for the level check below, which needs a
    // hand that would otherwise earn the button.
    const auto cards = std::exchange(state.left.skillCardData, {});
    open();
    EXPECT_FALSE(shown(hud::kAutoButton));
    // An empty hand hides the button and leaves the preference alone, whereas a level that is too
    // low also switches the preference off.
    EXPECT_TRUE(preferences.isAuto);

    state.left.skillCardData = cards;
    player().member.grade = 6;
    open();
    // Even a direct request must not bring the button back at level 6.
    hud->showAutoBtn(true);
    EXPECT_FALSE(shown(hud::kAutoButton));
    EXPECT_FALSE(preferences.isAuto);
}

TEST_F(HudTest, SpeedOpensByLevelAndAPressAddsTheStepToTheBase) {
    open();
    tap(hud::kSpeedButton);
    EXPECT_TRUE(sees("10级后开启战斗加速"));
    // The refused press leaves the speed at the fixture's base of 1.6.
    EXPECT_FLOAT_EQ(state.nowSpeed, 1.6f);

    // The level changes without reopening the HUD, so each press has to read it afresh. At level
    // 10 the steps go 2, 1; at 25 they go 2, 3, 1. The step is added to the base and not to the
    // last speed: step 3 gives 4.6, and the step 1 after it gives 2.6.
    for (const auto& [level, step] : {std::pair{10, 2}, {10, 1}, {25, 2}, {25, 3}, {25, 1}}) {
        player().member.grade = level;
        tap(hud::kSpeedButton);
        EXPECT_EQ(shown(hud::kFightSpeedLab)->shownText(), std::to_string(step));
        EXPECT_FLOAT_EQ(state.nowSpeed, 1.6f + static_cast<float>(step));
    }
}

TEST_F(HudTest, EnergyLightsThePipsInTiers) {
    open();
    // Energy fills ten pips one tier at a time: 13 lights all ten at tier 1 and raises the first
    // three to tier 2. Going from 13 to 2 on the same HUD also proves that pips go out again.
    // Negative energy lights none, and a huge value stops at tier 5.
    const std::pair<int, const char*> cases[] = {{4, "1111000000"}, {10, "1111111111"}, {13, "2221111111"},
                                                 {2, "1100000000"}, {-5, "0000000000"}, {9999, "5555555555"}};
    for (const auto& [energy, tiers] : cases) {
        state.right.energy.value = energy;
        hud->initShowE();
        wait(1.2);
        std::string lit;
        for (int pip = 0; pip < 10; ++pip) {
            const auto glows = shown(gui::Tag{hud::kFirstRightPip + pip})->children();
            // A pip holds one effect at most, so one left over from an earlier case fails here.
            ASSERT_LE(glows.size(), 1);
            // The tier is the character just before the last six of the effect's path, six being
            // the length of an ending such as ".plist".
            lit += glows.empty() ? '0' : *(glows.front().as<engine::Particles>()->path().end() - 7);
        }
        EXPECT_EQ(lit, tiers) << energy;
    }
}

TEST_F(HudTest, TeamNamesKeepToTheBarBesideTheirPips) {
    const struct {
        int width;
        const char* left;
        const char* right;
        int lines;
    } cases[] = {
        {960, "奥林匹斯众神", "冥界大军", 1},
        {1136, "奥林匹斯山众神", "冥界深渊的永夜亡灵军团", 1},
        {960, "奥林匹斯山众神", "冥界深渊的永夜亡灵军团", 2},
    };
    for (const auto& names : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", names.right, names.width));
        resizeWindow(names.width, 640);
        // If the window did not take this width, the case would measure another layout.
        ASSERT_EQ(engine().screenSize().width, static_cast<float>(names.width));
        state.left.name = names.left;
        state.right.name = names.right;
        open();
        // Both names are held against this one bar, the parent of the left name.
        const engine::Rect bar = widget(hud::kLeftName)->parent()->worldBounds();
        for (const auto& [tag, outerPip] :
             {std::pair{hud::kLeftName, hud::kFirstLeftPip}, {hud::kRightName, hud::kFirstRightPip}}) {
            const auto name = widget<gui::Label>(tag);
            // Both names share a line count. In the third case the right name is long, and the
            // left one takes two lines along with it.
            EXPECT_EQ(name->lineCount(), names.lines);
            // One line keeps to a size that can be read; two lines stay inside the bar.
            if (names.lines == 1) {
                EXPECT_GE(name->style().size, 18);
            }
            const engine::Rect drawn = name->worldBounds();
            EXPECT_TRUE(drawn.intersection(widget(gui::Tag{outerPip})->worldBounds()).isEmpty());
            // The y of a rectangle is its lower edge, so this catches a second line hanging below
            // the bar.
            EXPECT_GE(drawn.y, bar.y);
            EXPECT_GE(drawn.x, 0);
            EXPECT_LE(drawn.right(), engine().screenSize().width);
        }
    }
}

TEST_F(HudTest, TheRoundBannerEndsAtTheBattlesPaceAndLeavesItsNumber) {
    open();
    // The round is counted from zero in the state, so 11 is shown as 12.
    state.roundNum = 11;
    hud->updateRoundLabel(tell("announced"));
    // The number and its faint echo, alone, start from nothing below the bar's number, the echo on top.
    struct Banner {
        int z;
        int opacity;
        bool operator==(const Banner&) const = default;
    };
    std::vector<Banner> banners;
    for (const auto& child : widget(hud::kRoundSlot)->children()) {
        ASSERT_TRUE(child.as<gui::BitmapLabel>()) << "only numbers in the round's slot";
        if (child->shownText() != "12") continue;
        EXPECT_EQ(child->position(), (engine::Vec2{0, -300}));
        EXPECT_EQ(child->scale().x, 0);
        banners.push_back({child->z(), child->opacity()});
    }
    EXPECT_THAT(banners, testing::UnorderedElementsAre(Banner{3, 255}, Banner{4, 85}));
    // The banner takes 1.25 seconds at speed 1, hence about 0.78 at 1.6. There must be no answer
    // at about 0.68 and one at about 0.88.
    wait(1.25 / 1.6 - 0.1);
    EXPECT_THAT(answers, IsEmpty());
    wait(0.2);
    EXPECT_THAT(answers, ElementsAre("announced"));
    // The banner's two copies are gone by now, which leaves the number in the bar.
    EXPECT_EQ(std::ranges::count(visibleTexts(), "12"), 1);
}

TEST_F(HudTest, TheInfoPanelAndTheEmptyCaseAnswerAHeldFinger) {
    state.right.skillCardData.clear();
    open();
    // Each of the two clicks as the finger comes and as it goes.
    EXPECT_EQ(support::clicksOf(*this, [&] { hold(shown(hud::kInfoButton)); }), 1);
    EXPECT_TRUE(sees("战场说明"));
    EXPECT_EQ(support::clicksOf(*this,
                                [&] {
                                    // The finger lifts over cell 2, away from the button, and the
                                    // panel still has to close.
                                    engine().input().touchUp(onScreen(2));
                                    frames();
                                }),
              1);
    EXPECT_FALSE(sees("战场说明"));
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(hud::kCardCase); }), 2);
    EXPECT_TRUE(sees("对方没有携带手牌"));
}

TEST_F(HudTest, TheHiddenQuitButtonAsksFirstUnlessTheBattleIsAnArenas) {
    open();
    // Looked up whether it is shown or not, and fired directly, since a hidden button cannot be
    // tapped.
    const auto quit = gui::get<gui::Widget>(*hud, hud::kQuitButton);
    EXPECT_FALSE(quit->isShown());
    quit->fire();
    tapText("取消");
    EXPECT_THAT(answers, IsEmpty());
    state.kind = Kind::OldPvp;
    quit->fire();
    state.kind = Kind::Pve;
    quit->fire();
    tapText("退出");
    // One answer comes from the OldPvp battle, which quits without asking, and one from the Pve
    // battle after its question is confirmed.
    EXPECT_THAT(answers, ElementsAre("quit", "quit"));
}

TEST_F(HudTest, ADialogueWaitsForTapsAndPassesFromSpeakerToSpeaker) {
    open();
    hud->showDialogue(1, tell("over"));
    // Half a minute without a tap must not move this dialogue on.
    wait(30);
    EXPECT_TRUE(sees("让开，雅典娜"));
    EXPECT_TRUE(hades->isSpeaking);
    tapAt(onScreen(9));
    wait(0.4);
    EXPECT_TRUE(sees("休想踏上"));
    EXPECT_TRUE(athena->isSpeaking && !hades->isSpeaking);
    EXPECT_TRUE(hud->isDialogueOpen());
    tapAt(onScreen(9));
    EXPECT_THAT(answers, ElementsAre("over"));
    EXPECT_FALSE(hud->isDialogueOpen() || athena->isSpeaking);
}

TEST_F(HudTest, ATimedLineEndsOnceAndAbsentSpeakersAreSkipped) {
    open();
    hud->showDialogue(11, tell("absent"));
    hud->showDialogue(424242, tell("unknown"));
    // Both dialogues answer at once, with no frame in between. The exchange also clears the list
    // for the next part.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("absent", "unknown"));

    // The end of the first showing opens the line again. The tap and the line's own time can both
    // end a showing, yet exactly one "second" may come out.
    hud->showDialogue(14, [this] { hud->showDialogue(14, tell("second")); });
    wait(2.7);
    EXPECT_THAT(answers, IsEmpty());
    tapAt(onScreen(9));
    wait(5);
    EXPECT_THAT(answers, ElementsAre("second"));
}

} // namespace
} // namespace battle
