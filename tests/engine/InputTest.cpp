/*
 * Checks which node receives touches, wheel turns, keys and text when nodes overlap, hide, move or
 * leave the tree. Pads write what they hear into the fixture's journal, and the tests feed raw
 * input to the engine and compare the journal with the expected order of events.
 */
#include "engine/Input.h"

#include "EngineTest.h"
#include "engine/TouchLayer.h"

namespace engine {
namespace {

using namespace testing;

constexpr Vec2 kInside{50, 50};

/// A touchable square of 100 units that writes what it hears into a journal.
class Pad : public Node {
public:
    Pad(Engine& engine, std::string name, std::vector<std::string>& journal) : Node(engine), m_journal(journal) {
        setName(std::move(name));
        setSize({100, 100});
        setTouchable(true);
    }

    // Starts as a function that does nothing, since calling an empty std::function would throw.
    std::function<void()> onBegan = [] {};
    bool scrolls = false;

protected:
    bool touchBegan(const Touch&) override {
        // Written before the hook runs, so the press stays on record even when the hook removes
        // this node.
        hear("began");
        onBegan();
        return true;
    }
    void touchMoved(const Touch&) override { hear("moved"); }
    void touchEnded(const Touch&) override { hear("ended"); }
    void touchCancelled(const Touch&) override { hear("cancelled"); }
    // Returning false passes the turn on, and nothing is written in that case.
    bool wheelTurned(float) override {
        if (scrolls) hear("scrolled");
        return scrolls;
    }

private:
    void hear(const std::string& phase) { m_journal.push_back(name() + " " + phase); }

    // Belongs to the fixture, where it is declared before the engine and so outlives it.
    std::vector<std::string>& m_journal;
};

class InputTest : public EngineTest {
protected:
    Ref<Pad> pad(const std::string& name, const Ref<Node>& parent = {}) {
        return (parent ? parent : scene)->add<Pad>(name, journal);
    }

    /// The name of the first node to hear a tap.
    std::string tap(Vec2 point = kInside) {
        input.touchDown(point);
        input.touchUp(point);
        const auto heard = takeJournal();
        return heard.empty() ? "" : heard[0].substr(0, heard[0].find(' '));
    }

    Input& input = engine.input();
};

// Both pads start with equal priority, so drawing order decides until high gets -1. The group's
// -1024 then counts for the pad inside it and beats that.
TEST_F(InputTest, LowerPriorityIsAskedFirstThenTheTopmost) {
    const auto group = scene->add<Node>();
    const auto low = pad("low", group);
    const auto high = pad("high");
    pad("behind", high)->setZ(-1);
    EXPECT_EQ(tap(), "high");
    group->setZ(0);
    EXPECT_EQ(tap(), "low");
    high->setTouchPriority(-1);
    EXPECT_EQ(tap(), "high");
    group->setTouchPriority(-1024);
    EXPECT_EQ(tap(), "low");
}

TEST_F(InputTest, HiddenGatedAndClippedNodesTakeNothingButTransparentOnesDo) {
    pad("under");
    const auto group = scene->add<Node>();
    pad("over", group)->setOpacity(0);
    EXPECT_EQ(tap(), "over");
    group->setVisible(false);
    EXPECT_EQ(tap(), "under");
    group->setVisible(true);
    group->setTouchGateOpen(false);
    EXPECT_EQ(tap(), "under");
    group->setTouchGateOpen(true);
    // The clip box of 20 units leaves out (50, 50) but holds (10, 10), though the pad itself
    // covers both points.
    group->setSize({20, 20});
    group->setClipping(true);
    EXPECT_EQ(tap(), "under");
    EXPECT_EQ(tap({10, 10}), "over");
}

TEST_F(InputTest, HitTestFollowsRotationAndMirroring) {
    const auto parent = scene->add<Node>();
    parent->setPosition(300, 300);
    parent->setScale(1, -1);
    pad("diamond", parent)->setRotation(45);
    // Turned by 45 degrees, the square's diagonal of about 141 units runs along x from (300, 300).
    // A point 130 along it is inside. The next one, 60 to the side, is outside the diamond
    // although still within its upright bounding box.
    EXPECT_EQ(tap({430, 300}), "diamond");
    EXPECT_EQ(tap({430, 360}), "");
    // A scale of 0 flattens the square to a point, and even a tap on that very point must miss.
    parent->setScale(0);
    EXPECT_EQ(tap({300, 300}), "");
}

TEST_F(InputTest, RawLayerWatchesWithoutSwallowing) {
    pad("covered");
    pad("button");
    Touch last;
    scene->add<TouchLayer>()->onEnded = [&](const Touch& touch) { last = touch; };
    input.touchDown(kInside);
    input.touchMove({500, 60});
    input.touchUp({510, 60});
    // The button goes on hearing the touch at x 500, far outside its square, and the pad beneath
    // it hears nothing.
    EXPECT_THAT(journal, ElementsAre("button began", "button moved", "button ended"));
    EXPECT_EQ(last.start, kInside);
    // The delta is counted from the previous event, 510 - 500, and not from the start of the
    // touch.
    EXPECT_EQ(last.delta(), (Vec2{10, 0}));
}

TEST_F(InputTest, PressedNodeKeepsTheTouchUntilItLeaves) {
    const auto button = pad("button");
    input.touchDown(kInside);
    button->setVisible(false);
    pad("popup");
    // The button is hidden and covered by now, yet the move still goes to it because it took the
    // press.
    input.touchMove(kInside);
    engine.replaceScene(engine.make<Scene>());
    engine.tick(0);
    input.touchUp(kInside);
    EXPECT_THAT(journal, ElementsAre("button began", "button moved", "button cancelled"));
}

TEST_F(InputTest, NodeThatRemovesItselfOnPressStillSwallows) {
    pad("under");
    const auto button = pad("button");
    button->onBegan = [&] { button->removeFromParent(); };
    input.touchDown(kInside);
    engine.tick(0);
    input.touchUp(kInside);
    // The press counts as taken although the node left the tree during its own callback, so it
    // does not fall through to the pad under it.
    EXPECT_THAT(journal, ElementsAre("button began", "button cancelled"));
}

TEST_F(InputTest, TimedBlockRunsOut) {
    pad("button");
    input.blockTouches(1);
    // The shorter block must not cut the longer one short: touches stay blocked at 0.9 seconds and
    // pass again at 1.
    input.blockTouches(0.1f);
    play(0.9f);
    EXPECT_EQ(tap(), "");
    play(0.1f);
    EXPECT_EQ(tap(), "button");
}

TEST_F(InputTest, WheelReachesTheListAroundARowButNotThroughAPopup) {
    const auto list = pad("list");
    list->scrolls = true;
    pad("row", list);
    // The row declines the turn and its parent takes it. The popup declines too, but the list is
    // not among its ancestors, so the second turn is lost.
    input.turnWheel(kInside, 1);
    pad("popup");
    input.turnWheel(kInside, 1);
    EXPECT_THAT(journal, ElementsAre("list scrolled"));
}

TEST_F(InputTest, BackKeyGoesToTheTopmostShownEnabledHandler) {
    scene->onBackKey(note("scene"));
    const auto layer = scene->add<Layer>();
    layer->onBackKey([&] {
        journal.push_back("layer");
        // Switching off the layer's handler leaves its child's handler working, so the second
        // press reaches "behind" before the scene.
        layer->setBackKeyEnabled(false);
    });
    // Above it in z but hidden, and drawn beneath it by a lower z: neither is asked.
    const auto hidden = scene->add<Layer>();
    hidden->setZ(5);
    hidden->add<Layer>()->onBackKey(note("hidden"));
    hidden->setVisible(false);
    layer->add<Layer>()->onBackKey(note("behind"));
    layer->children().back()->setZ(-1);
    input.pressKey(Key::Back);
    input.pressKey(Key::Back);
    EXPECT_THAT(journal, ElementsAre("layer", "behind"));
}

TEST_F(InputTest, TextGoesToTheOneNodeThatHasTheKeyboard) {
    const auto focus = [&](const Ref<Node>& field) {
        const auto hear = [&, name = field->name()](std::string_view text) {
            journal.push_back(name + std::string(text));
        };
        input.beginTextEntry(field, {.typed = hear,
                                     .composed = [hear](std::string_view text, std::size_t) { hear(text); },
                                     .ended = note(field->name() + "ended")});
    };
    scene->onBackKey(note("back"));
    const auto second = pad("b:");
    focus(pad("a:"));
    input.composeText("ni");
    input.typeText("你");
    // Moving the keyboard to another node ends the first entry, hence "a:ended". The Back key then
    // ends the second entry instead of reaching the scene, and removing the node ends the third.
    focus(second);
    input.pressKey(Key::Back);
    focus(second);
    second->removeFromParent();
    input.typeText("lost");
    EXPECT_THAT(journal, ElementsAre("a:ni", "a:你", "a:ended", "b:ended", "b:ended"));
}

} // namespace
} // namespace engine
