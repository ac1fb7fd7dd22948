/*
 * Checks three ways of turning through content: MyPageView, which lays children out in a grid on
 * swiped pages, MyPageWidget, which reports page changes to callbacks, and the RotatePanel
 * carousel. The fixture collects created children and reported pages in two lists, and the tests
 * drive the widgets with taps, drags and waits before comparing those lists. The state of arrows
 * and dots is condensed into a short string.
 */
#include "support/GameTest.h"
#include "widgets/MyPageView.h"
#include "widgets/MyPageWidget.h"
#include "widgets/RotatePanel.h"

namespace widgets {
namespace {

using testing::ElementsAre;

class PagerTest : public support::GameTest {
protected:
    PagerTest() { launchOnEmptyScene(); }

    // Returns the widget it was given, so that creating and placing fit in one expression. Taps
    // and drags are aimed at the middle of the screen, where it now stands.
    template <class T>
    gui::Ref<T> centred(gui::Ref<T> widget) {
        widget->setPosition(middle());
        scene()->addChild(widget);
        return widget;
    }
    gui::Vec2 middle() { return engine().screenSize().center(); }

    // Children are kept in order of creation and the list is not cleared between pagers, so after
    // a second pager only the end of it belongs to the new one.
    gui::Ref<gui::Widget> makeChild() {
        children.push_back(engine().make<gui::Widget>());
        return children.back();
    }
    // Two rows and two columns make four children a page. In 400 by 200 each cell is 200 by 100,
    // which puts the centres at x 100 and 300 and at y 150 and 50.
    gui::Ref<MyPageView> makePages(int count, std::vector<gui::Vec2> places = {}) {
        return engine().make<MyPageView>(
            context().guide, MyPageView::Options{.size = {400, 200},
                                                 .count = count,
                                                 .rowNum = 2,
                                                 .colNum = 2,
                                                 .childCreateFun = [this](int) { return makeChild(); },
                                                 .showCurPageFun = [this](int page) { heard.push_back(page); },
                                                 .locationArr = std::move(places)});
    }

    std::vector<gui::Ref<gui::Widget>> children;
    std::vector<int> heard;
};

/// Arrows and dots as a player sees them, such as "<.o.>".
std::string picture(PageControls& controls) {
    std::string text = controls.leftBtn()->isShown() ? "<" : "";
    for (const auto& dot : controls.checkBtnArr()) text += dot->isSelected() ? 'o' : '.';
    return text + (controls.rightBtn()->isShown() ? ">" : "");
}

TEST_F(PagerTest, ChildrenFillRowsFromTheTopUnlessEveryCellHasAPlace) {
    // One place for four cells is too few, so the grid is used. The fifth child opens the second
    // page, and its position is counted from that page: (100, 150), the first cell again.
    EXPECT_EQ(makePages(5, {{1, 1}})->pageNum(), 2);
    EXPECT_EQ(children[1]->position(), (gui::Vec2{300, 150}));
    EXPECT_EQ(children[2]->position(), (gui::Vec2{100, 50}));
    EXPECT_EQ(children[4]->position(), (gui::Vec2{100, 150}));

    makePages(2, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(children.back()->position(), (gui::Vec2{2, 2}));
    EXPECT_EQ(picture(centred(makePages(0))->controls()), "");
}

TEST_F(PagerTest, SwipesArrowsAndDotsTurnThePages) {
    const auto pager = makePages(12);
    // Twelve children make three pages, so 99 is cut to the last one, index 2. This also works
    // before the pager is on the scene.
    pager->gotoPage(99);
    centred(pager);
    EXPECT_EQ(picture(pager->controls()), "<..o");

    // Dragging to the right brings back the previous page.
    drag(middle() - gui::Vec2{150, 0}, middle() + gui::Vec2{150, 0});
    wait(1);
    EXPECT_EQ(picture(pager->controls()), "<.o.>");
    tapNode(pager->controls().leftBtn());
    EXPECT_EQ(picture(pager->controls()), "o..>");
    // The dots are labelled from 1, while currentPage and the callback count from 0.
    tap("3");
    wait(1);
    EXPECT_EQ(pager->pageView()->currentPage(), 2);
    EXPECT_THAT(heard, ElementsAre(2, 1, 0, 2));
}

TEST_F(PagerTest, WaitingGuideGoesOnOnceThePageRests) {
    // Counts how often the guide is told to go on; the other calls do nothing.
    struct Tutorial : core::Guide::Controller {
        bool hasGuide(int) const override { return true; }
        void starGuide(int) override {}
        void continueGuide() override { ++continued; }
        void finishDragStep() override {}
        int continued = 0;
    } tutorial;
    context().guide.setController(&tutorial);
    context().guide.curGuide = 1;
    context().guide.isFindWidget = false;

    const auto pager = centred(makePages(8));
    frames(2);
    pager->gotoPage(1);
    EXPECT_EQ(tutorial.continued, 1);
    wait(1);
    // The second call comes only after the turn has had time to finish, not as soon as the page is
    // requested.
    EXPECT_EQ(tutorial.continued, 2);
    // The controller is a local of this test, so the pointer has to be cleared before it goes out
    // of scope.
    context().guide.setController(nullptr);
}

TEST_F(PagerTest, PageWidgetStaysWithinItsRange) {
    const auto pager = centred(engine().make<MyPageWidget>(gui::Size{400, 200}));
    // Hidden pages are stored as negative numbers, so one list shows the order of both callbacks.
    pager->sethideFun([this](int page) { heard.push_back(-page); });
    pager->setinitFun([this](int page) { heard.push_back(page); });
    // The last page lies before the first, which makes the range empty; showPage must then report
    // nothing.
    pager->setRange(1, 0);
    pager->showPage(1);
    // Without pages the arrows go on blinking, but a tap on them does nothing.
    EXPECT_EQ(picture(pager->controls()), "<>");
    EXPECT_FALSE(pager->controls().leftBtn()->isTouchable() || pager->controls().rightBtn()->isTouchable());
    EXPECT_THAT(heard, testing::IsEmpty());

    pager->setRange(1, 3);
    tap("2");
    tap("2");
    EXPECT_EQ(picture(pager->controls()), "<.o.>");
    tapNode(pager->controls().rightBtn());
    pager->nextPage();
    EXPECT_EQ(picture(pager->controls()), "<..o");
    pager->updatePage();
    // The hide callback runs first and gets the number of the page to come. Setting the range,
    // tapping the current page again and going past the last one report nothing, while updatePage
    // reports page 3 once more.
    EXPECT_THAT(heard, ElementsAre(-2, 2, -3, 3, -3, 3));
}

TEST_F(PagerTest, PageWidgetArrowsFadeOutBesideThePageAndSwayOutFadingIn) {
    const auto pager = centred(engine().make<MyPageWidget>(gui::Size{400, 200}));
    const auto arrow = pager->controls().rightBtn();
    // Half the width of 400 plus 10; the left arrow mirrors it at -210.
    EXPECT_FLOAT_EQ(arrow->position().x, 210);
    wait(1);
    EXPECT_EQ(arrow->opacity(), 0);
    EXPECT_FLOAT_EQ(arrow->position().x, 210);
    wait(1);
    EXPECT_EQ(arrow->opacity(), 255);
    // The first fade happens on the spot. After that the arrow moves 20 outwards while fading in,
    // and comes back while fading out.
    EXPECT_NEAR(arrow->position().x, 230, 0.5);
    wait(1);
    EXPECT_EQ(arrow->opacity(), 0);
    EXPECT_NEAR(arrow->position().x, 210, 0.5);
    EXPECT_NEAR(pager->controls().leftBtn()->position().x, -210, 0.5);
}

TEST_F(PagerTest, CarouselSnapsToTheItemThatADragBringsToTheFront) {
    const auto carousel = centred(engine().make<RotatePanel>(200, gui::Size{400, 200}));
    // A tap on a carousel without items must be harmless, so it comes before any are added.
    tapAt(middle());
    for (int count = 0; count < 4; ++count) carousel->addItem(makeChild());
    // Four items stand a quarter turn apart on a radius of 200: item 0 in front with the highest
    // z, items 1 and 3 at the sides, item 2 at the back.
    EXPECT_NEAR(children[1]->position().x, 200, 0.01);
    EXPECT_FLOAT_EQ(children[1]->scale().x, 0.5f);
    EXPECT_EQ(children[0]->z(), 5);
    EXPECT_EQ(children[2]->z(), 1);

    // What an item holds keeps 50 more than its share of full opacity; the item itself fades to its share in a turn.
    const auto held = children[2]->add<gui::Widget>();
    // Indexes count from 1, so this keeps children[0] in front and children[2] at the back, where
    // its share is 0 and what it holds gets 0 + 50.
    carousel->setIndex(1);
    EXPECT_EQ(held->opacity(), 50);
    EXPECT_EQ(children[2]->opacity(), 255);

    drag(middle(), middle() - gui::Vec2{100, 0});
    wait(0.3);
    // Index 2 is children[1], now in front at full scale. children[2] has come to the side, where
    // the share is 127, so the widget it holds reaches 127 + 50 = 177.
    EXPECT_EQ(carousel->getIndex(), 2);
    EXPECT_FLOAT_EQ(children[1]->scale().x, 1);
    EXPECT_NEAR(children[0]->position().x, -200, 0.01);
    EXPECT_EQ(children[0]->opacity(), 127);
    EXPECT_EQ(held->opacity(), 177);
}

} // namespace
} // namespace widgets
