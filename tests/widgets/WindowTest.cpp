/*
 * Checks the tabbed panel, the tab view and the titled list by which of their callbacks run and in
 * what order, and the layouts by their veils and places. The callbacks add names to one list,
 * which takeEvents() hands over and empties, so an expectation covers only what happened since the
 * last one. openTabs() gives most panel tests the same three tabs and focuses none of them. A view
 * is first built when a test sets the focus or taps a tab.
 */
#include "widgets/MyPanel.h"

#include "gui/Image.h"
#include "gui/Layout.h"
#include "gui/Panel.h"
#include "support/GameTest.h"
#include "widgets/MyTableView.h"
#include "widgets/MyTitleListView.h"

namespace widgets {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kView = "gallery/panelView.json";
constexpr auto kPopView = "gallery/panelPopView.json";

class WindowTest : public support::GameTest {
protected:
    WindowTest() { launchOnEmptyScene(); }

    // The name is captured by value, because the handler runs long after the argument is gone.
    std::function<void()> note(std::string event) {
        return [this, event] { m_events.push_back(event); };
    }
    ViewHandler noteView(std::string event) {
        // A view handler must be called while its view is still running. One that comes after the
        // view's removal leaves "too late" in the list, which no expectation accepts.
        return [this, event](gui::Widget& view) { m_events.push_back(view.isRunning() ? event : "too late"); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(m_events, {}); }

    // open lists the numbers of the tabs that stay usable, counted from 1, and an empty list
    // leaves all three. The exit note tells the panel's end apart from its closing.
    gui::Ref<MyPanel> openTabs(const std::vector<int>& open = {}) {
        const auto panel = scene()->add<MyPanel>();
        for (const std::string title : {"a", "b", "c"})
            panel->addView({kView, kPopView, title, noteView("init " + title), noteView("hide " + title)});
        panel->setTabPosition(open);
        panel->setCloseFun(note("close"));
        panel->onExit(note("exit"));
        return panel;
    }

private:
    std::vector<std::string> m_events;
};

TEST_F(WindowTest, PanelRebuildsAViewOnlyForAnotherKnownTab) {
    const auto panel = openTabs();
    panel->setFocusIndex(1);
    const auto first = panel->curView();
    // 1 has the focus already, and 0 and 4 lie outside the tabs 1 to 3, so none of them may hide
    // or fill anything. The tap on the focused tab must be as quiet.
    for (const int number : {1, 0, 4}) panel->setFocusIndex(number);
    tapText("a");
    EXPECT_THAT(takeEvents(), ElementsAre("init a"));
    EXPECT_EQ(panel->curView(), first);

    tapText("b");
    EXPECT_THAT(takeEvents(), ElementsAre("hide a", "init b"));
    // The handle doesn't keep the old view alive: it turns empty once b's view has taken its
    // place.
    EXPECT_FALSE(first);
    // A tab's normal button has the tab's number as its tag and the pressed one the number plus
    // 10. With b in focus, 1 and 12 show while 11 and 2 are hidden.
    EXPECT_TRUE(shown(gui::Tag{1}) && shown(gui::Tag{12}));
    EXPECT_FALSE(shown(gui::Tag{11}) || shown(gui::Tag{2}));
}

TEST_F(WindowTest, ATabsButtonShowsPressedOnlyAfterItsViewIsFilled) {
    const auto panel = scene()->add<MyPanel>();
    std::vector<bool> pressedDuringInit;
    for (const std::string title : {"a", "b"}) {
        panel->addView({kView, {}, title, [&](gui::Widget&) {
                            // 12 is the pressed button of b, so the second entry is the telling
                            // one: b's view is being filled and its button must not have changed
                            // yet. The list is captured by reference and must outlive the panel's
                            // calls.
                            pressedDuringInit.push_back(static_cast<bool>(shown(gui::Tag{12})));
                        }});
    }
    panel->setTabPosition();
    panel->setFocusIndex(1);
    panel->setFocusIndex(2);
    EXPECT_THAT(pressedDuringInit, ElementsAre(false, false));
    EXPECT_TRUE(shown(gui::Tag{12}));
}

TEST_F(WindowTest, OnlyClosingAPanelRunsItsFunctions) {
    openTabs()->setFocusIndex(3);
    tap("myPanelClose");
    // The order matters: the view is hidden while it still runs, then the panel's close function
    // is called, and only then does it leave the scene.
    EXPECT_THAT(takeEvents(), ElementsAre("init c", "hide c", "close", "exit"));

    // With no tab focused there is no view to hide, so closing starts with the close function.
    openTabs()->close();
    EXPECT_THAT(takeEvents(), ElementsAre("close", "exit"));

    const auto panel = openTabs();
    panel->setFocusIndex(1);
    // Taking the panel off its parent is not closing it: neither the hide nor the close function
    // runs.
    panel->removeFromParent();
    EXPECT_THAT(takeEvents(), ElementsAre("init a", "exit"));
}

TEST_F(WindowTest, PanelCoversTheScreenAndCentresAnyView) {
    const auto below = scene()->add<gui::Root>();
    // This root would note any tap that falls through the panel, even one in the corner of the
    // screen.
    below->onTap(note("below"));
    const auto panel = scene()->add<MyPanel>("newSource/newExchange.json");
    tapAt({5, 5});
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(centreOf(panel->curView()), engine().screenSize().center());

    panel->removeCloseButton();
    // Placing the button after its removal must neither fail nor bring it back.
    panel->setcloseBtnPos({0, 0});
    EXPECT_FALSE(shown(MyPanel::kClose));

    // The second argument sets the view's width, and the view is still centred with it.
    const auto wide = scene()->add<MyPanel>("newSource/newExchange.json", 830.f);
    EXPECT_FLOAT_EQ(wide->curView()->size().width, 830);
    EXPECT_EQ(centreOf(wide->curView()), engine().screenSize().center());
}

TEST_F(WindowTest, EachWindowDimsTheScreenWithItsOwnVeil) {
    struct Case {
        const char* layout;
        gui::Color veil;
    };
    const gui::Color backdropPicture{18, 10, 24, 168};
    const Case cases[]{
        {"newSource/newEmailShow.json", {0, 0, 0, 176}},
        {"newSource/ActiveLevelLayer.json", {0, 0, 0, 128}},
        {"newSource/HeroUpStairsView.json", {0, 0, 0, 216}},
        {"newSource/MyPanel.json", backdropPicture},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.layout);
        const auto root = gui::load(engine(), test.layout);
        // The veil is a panel named shade or, where a layout has none, the root itself. Neither
        // being a panel stops the test before the colour is read.
        const auto shade = root->find<gui::Panel>("shade") ? root->find<gui::Panel>("shade") : root.as<gui::Panel>();
        ASSERT_TRUE(shade);
        EXPECT_EQ(shade->color(), test.veil);
    }
    // The alert lies on the backdrop picture itself, 20 wider and higher than the screen, which takes the touches.
    const auto alert = gui::load(engine(), "newSource/SystemAlert.json");
    scene()->addChild(alert);
    frames();
    const auto picture = alert->children().front().as<gui::Image>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->imagePath(), "newSource/newSource/commonUIRes/BgImg3.png");
    EXPECT_EQ(picture->worldBounds().width, engine().screenSize().width + 20);
    EXPECT_EQ(picture->worldBounds().center(), engine().screenSize().center());
    EXPECT_TRUE(picture->isTouchable());
}

TEST_F(WindowTest, ClosedTabLeavesItsPlaceEmpty) {
    // Tab 2 is left out, so b has no button. Tab 3 keeps its own height of 240 and doesn't close
    // up to the gap, and the order 3, 1 in the list has no effect on it.
    openTabs({3, 1})->setFocusIndex(1);
    EXPECT_FALSE(sees("b"));
    EXPECT_FLOAT_EQ(widget(gui::Tag{3})->position().y, 240);
}

TEST_F(WindowTest, PopViewSlidesOutBesideTheViewAndAFocusPutsItBack) {
    const auto panel = openTabs();
    panel->setFocusIndex(1);
    const float home = centreOf(panel->curView()).x;
    EXPECT_FALSE(panel->popview()->isShown());

    // The show request follows at once and replaces the hiding, whose function is then dropped:
    // only "out" is noted.
    panel->hidePopView(note("cut short"));
    panel->showPopView(note("out"));
    wait(0.5);
    EXPECT_THAT(takeEvents(), ElementsAre("init a", "out"));
    // The view gives way by half of the pop view's width, so a pop view 200 wide shifts its centre
    // by 100.
    EXPECT_FLOAT_EQ(centreOf(panel->curView()).x, home + panel->popview()->size().width / 2);
    // shownBounds() measures the visible part, so the full width means that nothing of the pop
    // view is still cut off.
    EXPECT_NEAR(panel->popview()->shownBounds().width, panel->popview()->size().width, 0.1);

    tapText("b");
    // The change of tab ends the popped state without a further wait, so no slide back is expected
    // here.
    EXPECT_FALSE(panel->ispop() || panel->popview()->isShown());
    EXPECT_FLOAT_EQ(centreOf(panel->curView()).x, home);
}

TEST_F(WindowTest, TabViewRebuildsEvenTheFocusedTabAndIgnoresUnknownOnes) {
    const auto tabs = scene()->add<MyTableView>();
    for (const std::string name : {"a", "b"}) {
        tabs->addView({"gallery/tabNormal.json", "gallery/tabPress.json", kPopView, noteView("init " + name),
                       noteView("hide " + name)});
    }
    tabs->setTabPosition();
    // Unlike the panel, this view takes a second focus on the same tab as a rebuild. The first 1
    // gives "init a", the second "hide a" and "init a", and 3 nothing; the tap on 2 and the
    // closing add the last three events.
    for (const int number : {1, 1, 3}) tabs->setFocusIndex(number);
    tap(gui::Tag{2});
    tap(MyTableView::kClose);
    EXPECT_THAT(takeEvents(), ElementsAre("init a", "hide a", "init a", "hide a", "init b", "hide b"));
    EXPECT_FALSE(tabs);
}

TEST_F(WindowTest, TitledListKeepsALeastSizeAndReportsEveryWayOut) {
    const auto list = scene()->add<MyTitleListView>("title", gui::Size{300, 150}, note("button"));
    // The same 300 by 150 comes out as 400 by 200 from the constructor and as 400 by 500 from
    // setMySize(), so the two have different least heights.
    EXPECT_EQ(list->bg()->size(), (gui::Size{400, 200}));
    list->setMySize({300, 150});
    EXPECT_EQ(list->bg()->size(), (gui::Size{400, 500}));
    tap("close");

    // The list's one function must run on a change of scene as it does on the close button, and
    // once each time.
    scene()->add<MyTitleListView>("title", gui::Size{}, note("scene"));
    engine().replaceScene(engine().make<engine::Scene>());
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("button", "scene"));
}

} // namespace
} // namespace widgets
