/*
 * Exercises the guide manager with invented guides on a scene of two buttons, apart from the
 * game's real screens. Set-up opens a window whose touch gate a running guide can shut; a test
 * then registers numbered steps, starts the guide and touches the screen. Taps that get through to
 * a button are noted by name in m_taps, which shows what the guide let pass. A step looks for its
 * target when it runs, so a button added late must be followed by screenReady.
 */
#include "core/routes/Story.h"
#include "engine/Input.h"
#include "engine/LeakLayer.h"
#include "engine/Scene.h"
#include "features/tutorial/Tutorial.h"
#include "gui/Layout.h"
#include "support/GameTest.h"
#include "tables/StoryLine.h"
#include "tables/Table.h"

namespace {

using testing::ElementsAre;

/// Made-up guides over two buttons of a gated window.
class GuideManagerTest : public support::GameTest {
protected:
    static constexpr int kGuide = 1, kOther = 2, kUnknown = 3;
    static constexpr engine::Vec2 kLeft{300, 100}, kRight{800, 100}, kNowhere{550, 600};

    void SetUp() override {
        launchOnEmptyScene();
        openWindow();
    }

    void openWindow() {
        m_window = scene()->add<gui::Root>();
        m_window->setTouchPriority(-129);
        m_window->setZ(50);
        addButton("left", kLeft);
        addButton("right", kRight);
        // The gate captures its own copy of the window handle. After a second openWindow m_window
        // names the new window, while the earlier gate still acts on the earlier one.
        m_window->keep(guide().addGate([window = m_window](bool open) { window->setTouchGateOpen(open); }));
        guide().screenReady();
    }

    void addButton(const std::string& name, engine::Vec2 place) {
        const auto button = gui::styled(engine(), "button.gold");
        button->setName(name);
        button->setPosition(place);
        button->onTap([this](const gui::Sender& sender) { m_taps.push_back(sender->name()); });
        m_window->addChild(button);
    }

    // Returns a closure, so the name is looked up when the step runs and not when the guide is
    // registered. That lets a guide name a button that is added later.
    tutorial::Step tapOn(const char* name) {
        return [this, name] { return manager().createGuide(gui::find(*scene(), name)); };
    }

    core::Guide& guide() { return context().guide; }
    tutorial::GuideManager& manager() { return game().feature<tutorial::Tutorial>().guideManager; }

    engine::Ref<gui::Root> m_window;
    std::vector<std::string> m_taps;
};

TEST_F(GuideManagerTest, OnlyTheHighlightAnswersUntilTheQueuedGuideHasEnded) {
    manager().addGuide(kGuide, {{1, tapOn("left")}});
    manager().addGuide(kOther, {{1, tapOn("right")}});
    guide().starGuide(kGuide);
    guide().nextGuide = kOther;

    tapAt(kRight);
    drag(kNowhere, kLeft);
    EXPECT_THAT(m_taps, ElementsAre());
    // A press on the highlight counts even when the finger lifts elsewhere: this drag records
    // "left", ends the one-step guide and starts the queued one. The drag before it ended on the
    // button but began outside, and recorded nothing.
    drag(kLeft, kNowhere);
    EXPECT_EQ(guide().curGuide, kOther);
    EXPECT_FALSE(m_window->isTouchGateOpen());

    guide().nextGuide = kUnknown;
    tapAt(kRight);
    EXPECT_FALSE(guide().running());
    tap("left");
    EXPECT_THAT(m_taps, ElementsAre("left", "right", "left"));
}

TEST_F(GuideManagerTest, ATriggerIsAskedItsConditionEvenWhileAGuideRunsAndStartsOnlyWhenNoneDoes) {
    int asked = 0;
    manager().addGuide(kGuide, {{1, tapOn("left")}});
    manager().addGuide(kOther, {{1, tapOn("right")}});
    // The condition is true from its first call, so a false answer from startIfDue can come from
    // the running guide alone.
    manager().addCheck(kOther, [&] { return ++asked > 0; });
    guide().starGuide(kGuide);
    EXPECT_FALSE(guide().startIfDue(kOther));
    EXPECT_EQ(asked, 1) << "the condition notes what it would teach on";
    EXPECT_EQ(guide().curGuide, kGuide);

    tapAt(kLeft);
    ASSERT_FALSE(guide().running());
    EXPECT_TRUE(guide().startIfDue(kOther));
    EXPECT_EQ(guide().curGuide, kOther);
}

TEST_F(GuideManagerTest, ATargetSwitchedOffAnswersOnlyTheHighlightUntilTheScreensAreThePlayersAgain) {
    manager().addGuide(kGuide, {{1, [this] { return manager().createGuideSwitchedOff(widget("left")); }},
                                {2, tapOn("right")},
                                {3, tapOn("right")}});
    guide().starGuide(kGuide);
    EXPECT_FALSE(widget("left")->isTouchable());
    tapAt(kLeft);
    // Touch comes back when the whole guide ends, not when the step that took it is done.
    EXPECT_FALSE(widget("left")->isTouchable()) << "the guide still runs";
    EXPECT_TRUE(widget("right")->isTouchable()) << "a target tapped as it is keeps its touch";

    tapAt(kRight);
    tapAt(kRight);
    EXPECT_FALSE(guide().running());
    EXPECT_TRUE(widget("left")->isTouchable());
    tap("left");
    EXPECT_THAT(m_taps, ElementsAre("left", "right", "right", "left"));
}

TEST_F(GuideManagerTest, UnknownGuideChangesNothing) {
    guide().starGuide(kUnknown);
    EXPECT_FALSE(guide().running());
    EXPECT_TRUE(offers("left"));
}

TEST_F(GuideManagerTest, StepHandedOverToStillHearsOfItsScreen) {
    // Step 1 passes straight to step 5, whose button does not exist yet, so no pointer is up until
    // the button is added and screenReady is called.
    manager().addGuide(kGuide, {{1, [this] { return manager().handOver(5); }}, {5, tapOn("late")}});
    guide().starGuide(kGuide);
    EXPECT_FALSE(shown("guidePointer"));

    addButton("late", kNowhere);
    guide().screenReady();
    tapAt(kNowhere);
    EXPECT_THAT(m_taps, ElementsAre("late"));
}

TEST_F(GuideManagerTest, ATapStepDimsTheScreenAtOnceAroundARoundHoleOnItsTarget) {
    manager().addGuide(kGuide, {{1, tapOn("left")}});
    guide().starGuide(kGuide);
    const engine::LeakLayer* dimming = nullptr;
    scene()->visit([&](engine::Node& node) {
        if (const auto* layer = dynamic_cast<const engine::LeakLayer*>(&node)) dimming = layer;
    });
    ASSERT_TRUE(dimming);
    // Nothing waits between the start and this check, so a dimming that faded in would fail it.
    EXPECT_EQ(dimming->opacity(), 128);
    EXPECT_EQ(dimming->holeCenter(), widget("left")->worldBounds().center());
    EXPECT_FLOAT_EQ(dimming->holeRadius(), 80);
}

TEST_F(GuideManagerTest, HighlightComesBackOnANewSceneAndGoesAtLogout) {
    manager().addGuide(kGuide, {{1, tapOn("left")}});
    guide().starGuide(kGuide);
    changeScene();
    openWindow();
    EXPECT_FALSE(offers("left"));
    EXPECT_TRUE(scene()->findByName("guidePointer"));

    context().session.releaseAll();
    EXPECT_FALSE(guide().running());
    EXPECT_TRUE(offers("left"));
}

TEST_F(GuideManagerTest, DragIsForwardedAndOnlyAConfirmedDropEndsIt) {
    std::vector<gui::Phase> phases;
    const auto card = widget("left");
    // Runs of the same phase are kept as one, since a drag may send any number of moves.
    card->onTouch([&](gui::Phase phase, auto) {
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
    });
    const auto dragStep = [&] { return manager().createGuide(card, widget("right")); };
    manager().addGuide(kGuide, {{1, dragStep}, {2, tapOn("right")}});
    guide().starGuide(kGuide);

    // The drag begins away from the card, yet the card hears all of it. Reaching the drop target
    // leaves the step at 1, as the step ends through finishDragStep.
    drag(kNowhere, kRight);
    EXPECT_THAT(phases, ElementsAre(gui::Phase::PushDown, gui::Phase::Move, gui::Phase::ReleaseUp));
    EXPECT_NEAR(card->touchPoint().x, kRight.x, 1);
    EXPECT_EQ(manager().curStep(), 1);

    // A gesture that the system cancels reaches the card with its press and move only.
    phases.clear();
    engine().input().touchDown(kNowhere);
    frames();
    engine().input().touchMove(kRight);
    frames();
    engine().input().cancelTouch();
    frames();
    EXPECT_THAT(phases, ElementsAre(gui::Phase::PushDown, gui::Phase::Move));
    EXPECT_EQ(manager().curStep(), 1);

    // Every placement that the server confirms moves a running guide on, at whichever step it stands.
    guide().finishDragStep();
    EXPECT_EQ(manager().curStep(), 2);
    guide().finishDragStep();
    EXPECT_EQ(manager().curStep(), 3);
}

TEST_F(GuideManagerTest, StoryHoldsTheGuideAndCallsBackOnce) {
    manager().addGuide(kGuide, {{1, tapOn("late")}});
    guide().starGuide(kGuide);
    addButton("late", kNowhere);
    int ends = 0;
    context().navigator.go(core::route::StoryDialogue{1, [&] { ++ends; }});
    guide().screenReady();
    EXPECT_FALSE(scene()->findByName("guidePointer"));

    for (const int line : {1, 5, 2}) {
        EXPECT_TRUE(sees(tables().dialogueDataInfo().at(line).msg));
        EXPECT_EQ(ends, 0);
        tapAt(kLeft);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shown("storyVeil"));

    // With 999 the callback runs at once, without a tap, taking the count from 1 to 2; a caller
    // waiting on it is not left hanging.
    context().navigator.go(core::route::StoryDialogue{999, [&] { ++ends; }});
    EXPECT_EQ(ends, 2);
}

} // namespace
