/*
 * Follows one button through touches, calls from code, cloning and removal, and checks the phases
 * its recorder heard. The fixture starts recording as soon as the button exists, and takePhases
 * hands over what was heard so far and starts afresh, so each expectation covers just the steps
 * since the one before.
 */
#include "gui/ClickSound.h"
#include "gui/GuiTest.h"

using namespace testing;
using enum gui::Phase;

namespace gui {
namespace {

// The button spans x 60 to 140, so this is its centre and kOff is well outside.
constexpr Vec2 kOn{100, 100};
constexpr Vec2 kOff{300, 100};

class WidgetTest : public GuiTest {
protected:
    WidgetTest() { record(m_button); }

    Ref<Root> m_root = open(R"({"type": "button", "at": [100, 100], "size": [80, 40], "children": [{"text": "a"}]})");
    // Initialised from m_root, so it has to be declared after it.
    Ref<Widget> m_button = m_root->layout();
};

TEST_F(WidgetTest, ATouchIsATapOnlyWhenItEndsInside) {
    tap(kOn);
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, ReleaseUp));

    drag(kOn, kOff);
    EXPECT_FALSE(m_button->isPressed());
    input().touchUp(kOff);
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, Move, CancelUp));
    EXPECT_EQ(m_button->touchStart(), kOn);
    EXPECT_EQ(m_button->touchPoint(), kOff);

    drag(kOn, kOff);
    input().touchMove(kOn);
    EXPECT_TRUE(m_button->isPressed());
    input().touchUp(kOn);
    // Leaving lifts the pressed state but doesn't end the touch; coming back restores it. One Move
    // stands for both movements.
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, Move, ReleaseUp));
}

TEST_F(WidgetTest, APressedWidgetKeepsItsTouchUntilItIsRemoved) {
    input().touchDown(kOn);
    m_button->setVisible(false);
    // Neither being hidden nor being covered takes a touch away once it has begun; removing the
    // root cancels it.
    const auto popup = open(R"({"size": "screen", "touch": true})");
    input().touchUp(kOn);
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, ReleaseUp));

    popup->removeFromParent();
    m_button->setVisible(true);
    input().touchDown(kOn);
    m_root->removeFromParent();
    input().touchUp(kOn);
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, CancelUp));
}

TEST_F(WidgetTest, ARootsPriorityAndGateRuleItsWidgets) {
    open(R"({"type": "image", "size": "screen", "pin": "center", "touch": true})");
    tap(kOn);
    EXPECT_THAT(takePhases(), IsEmpty());

    // The lower number is asked first, which puts the button ahead of the cover opened after it.
    // The closed gate still keeps its widgets from hearing anything.
    m_root->setTouchPriority(-1024);
    m_root->setTouchGateOpen(false);
    tap(kOn);
    EXPECT_THAT(takePhases(), IsEmpty());

    m_root->setTouchGateOpen(true);
    // Not bright is a matter of looks: the button still takes taps, unlike one that is disabled.
    m_button->setBright(false);
    tap(kOn);
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, ReleaseUp));
}

TEST_F(WidgetTest, CodeFiresADisabledWidgetAndClicksOnlyWithASender) {
    std::vector<std::string> heard;
    const auto sound = engine.service<ClickSound>().due.connect([&] { heard.push_back("click"); });
    m_button->onClick([&](const Sender& sender) { heard.push_back(sender == m_button ? "button" : "nobody"); });
    m_button->setEnabled(false);
    tap(kOn);
    m_button->fire(PushDown);
    m_button->fire();
    m_button->fireWithoutSender();
    // The tap on the disabled button adds nothing. The two fire calls give one click between them,
    // and fireWithoutSender reaches the handler without a sound.
    EXPECT_THAT(heard, ElementsAre("click", "button", "nobody"));
}

TEST_F(WidgetTest, CodeDragsAWidgetFromAnywhere) {
    m_button->injectPushDown({700, 500});
    m_button->injectMove({650, 400});
    m_button->fire();
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, Move, ReleaseUp));
    EXPECT_EQ(m_button->touchPoint() - m_button->touchStart(), (Vec2{-50, -100}));
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveItsScreen) {
    std::string heard;
    // The captured word is long enough to need its own memory and is read last, after the handler
    // was replaced and its screen removed, so the running handler must outlive both.
    m_button->onTap([&, word = std::string(64, 'x')] {
        m_button->onTap([] {});
        m_root->removeFromParent();
        heard = word;
    });
    tap(kOn);
    play(0.1f);
    EXPECT_EQ(heard, std::string(64, 'x'));
    EXPECT_FALSE(m_button);
}

TEST_F(WidgetTest, ACloneIsDeepOutlivesItsTemplateAndHasNoHandler) {
    input().touchDown(kOn);
    // Cloned in the middle of a press, which must not carry over: no touchUp would ever reach the
    // copy.
    const auto copy = clone(*m_button.as<Button>());
    input().touchUp(kOn);
    scene->addChild(copy);
    m_root->removeFromParent();
    play(0.1f);
    takePhases();

    EXPECT_FALSE(copy->isPressed());
    EXPECT_EQ(copy->children().at(0).as<Label>()->text(), "a");
    tap(kOn);
    EXPECT_THAT(takePhases(), IsEmpty());
}

TEST_F(WidgetTest, ACheckBoxTellsOfTapsOnly) {
    const auto box = open(R"({"type": "checkBox", "at": [300, 100], "size": [40, 40]})")->layout().as<CheckBox>();
    std::vector<bool> heard;
    box->onToggle([&](bool selected) { heard.push_back(selected); });
    tap(kOff);
    fling(kOff, kOn);
    tap(kOff);
    box->setSelected(true);
    // The fling that leaves the box is no tap, and setSelected from code is silent.
    EXPECT_THAT(heard, ElementsAre(true, false));
}

} // namespace
} // namespace gui
