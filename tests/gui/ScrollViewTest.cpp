/*
 * Drives a scrolling list and a page view with touches, flings and the wheel, then compares
 * offsets, the rows' places in the world and the phases a recorded row heard. Y grows upwards and
 * offset 0 shows the bottom of the content, so the top is a negative offset. A drag leaves the
 * finger down until touchUp, while dragAndDrop lifts it; play then lets the movement settle before
 * the offset is read.
 */
#include "gui/GuiTest.h"

using namespace testing;
using enum gui::Phase;

namespace gui {
namespace {

// Twenty rows make 2000 units and the view shows 200, so the first row is in sight at 200 - 2000.
constexpr float kTop = -1800;

/// Twenty rows of 100 in a view from (100, 100) to (300, 300).
class ScrollViewTest : public GuiTest {
protected:
    ScrollViewTest() { record(row(0)); }

    // The repeat numbers its copies upwards from tag 1, so row(0) has tag 1 and row(19) tag 20.
    Ref<Widget> row(int index) const { return m_list->get(Tag{1} + index); }
    float offset() const { return m_list->offset().y; }

    Ref<ListView> m_list = open(R"({"type": "list", "at": [100, 100], "size": [200, 200], "children": [
        {"type": "button", "tag": 1, "size": [200, 100], "repeat": {"count": 20}}]})")
                               ->layout()
                               .as<ListView>();
};

TEST_F(ScrollViewTest, StartsAtTheTopAndKeepsItsPlaceWhenTheContentChanges) {
    EXPECT_EQ(row(0)->toWorld(), (Vec2{200, 250}));
    m_list->setOffset({0, kTop + 130});
    // The distance from the top is what is kept. With 500 more units below, the offset has to go
    // from -1670 to -2170 for row 0 to stay at 380.
    m_list->addItem(engine.make<Panel>(Size{200, 500}));
    EXPECT_EQ(row(0)->toWorld(), (Vec2{200, 380}));

    m_list->removeAllItems();
    EXPECT_EQ(m_list->contentSize(), m_list->size());
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ARowTapsScrollsOrIsDraggedOut) {
    // Five units are too few for a scroll, so the row still gets its tap.
    dragAndDrop({200, 220}, {200, 225});
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, Move, ReleaseUp));
    EXPECT_EQ(offset(), kTop);

    // The movement is mostly sideways, across the list's axis, so its 60 units upwards scroll
    // nothing.
    dragAndDrop({200, 220}, {600, 280});
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, Move, CancelUp));
    EXPECT_EQ(offset(), kTop);

    // The row travels with the finger, which so ends on it.
    dragAndDrop({200, 210}, {200, 330});
    play(1);
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, Move, CancelUp));
    EXPECT_NEAR(offset(), kTop + 120, 0.1);
}

TEST_F(ScrollViewTest, AFlingCoastsAndATouchCatchesItWithoutTapping) {
    fling({200, 110}, {200, 290});
    play(0.2f);
    EXPECT_GT(offset(), kTop + 300);
    // Which row the coasting list brings under the tap isn't known, so they are all recorded. The
    // fling started on row 1, unrecorded at the time, and leaves no phases behind.
    for (int index = 0; index < 20; ++index) record(row(index));
    tap({200, 200});
    const float caught = offset();
    play(1);
    EXPECT_EQ(offset(), caught);
    EXPECT_THAT(takePhases(), ElementsAre(PushDown, CancelUp));
}

TEST_F(ScrollViewTest, BouncesBackFromItsEndsEvenAfterAHugeFrame) {
    drag({200, 290}, {200, 110});
    // Past the end the content resists: 180 units of finger move it by less than 100.
    EXPECT_THAT(offset(), AllOf(Lt(kTop - 20), Gt(kTop - 100)));
    input().touchUp({200, 110});
    play(1);
    EXPECT_EQ(offset(), kTop);

    m_list->setOffset({0, -200});
    fling({200, 110}, {200, 290});
    engine.tick(130);
    play(1);
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(m_list->isScrolling());

    m_list->setBounces(false);
    drag({200, 110}, {200, 290});
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelAddsUpAndALockStopsThePlayerButNotCode) {
    input().turnWheel({200, 200}, -1);
    input().turnWheel({200, 200}, -1);
    play(1);
    // Two notches give 180, so the second adds to the first one's target even though that scroll
    // has not finished.
    EXPECT_EQ(offset(), kTop + 180);

    m_list->setLocked(true);
    input().turnWheel({200, 200}, -1);
    fling({200, 110}, {200, 290});
    play(1);
    EXPECT_EQ(offset(), kTop + 180);

    m_list->reveal(*row(9), 0.3f);
    play(1);
    // A row below the view stops at its lower edge, and one above it at its upper edge, the
    // shortest way in both cases.
    EXPECT_EQ(row(9)->toWorld(), (Vec2{200, 150}));
    m_list->reveal(*row(2));
    EXPECT_EQ(row(2)->toWorld(), (Vec2{200, 250}));
}

TEST_F(ScrollViewTest, SurvivesARowThatGoesInTheMiddleOfADrag) {
    drag({200, 290}, {200, 200});
    row(0)->removeFromParent();
    input().touchUp({200, 200});
    play(1);
    EXPECT_EQ(offset(), kTop);
    EXPECT_FALSE(m_list->isScrolling());
}

TEST_F(ScrollViewTest, ACloneScrollsItsOwnContent) {
    const auto copy = clone(*m_list);
    copy->scrollToBottom();
    EXPECT_EQ(copy->get(Tag{20})->toWorld(), (Vec2{200, 150}));
    EXPECT_EQ(offset(), kTop);
}

class PageViewTest : public GuiTest {
protected:
    PageViewTest() {
        m_pages->onPageShown([this](int index) { m_shown.push_back(index); });
    }

    Ref<PageView> m_pages = open(R"({"type": "pages", "size": [400, 300], "children": [
        {"type": "scroll", "tag": 1, "size": "fill", "content": [400, 900], "repeat": {"count": 3}}]})")
                                ->layout()
                                .as<PageView>();
    std::vector<int> m_shown;
};

TEST_F(PageViewTest, ALongOrQuickSwipeTurnsOnePage) {
    dragAndDrop({300, 100}, {250, 100});
    play(1);
    dragAndDrop({300, 100}, {150, 100});
    play(1);
    fling({300, 100}, {230, 100});
    play(1);
    fling({300, 100}, {50, 100});
    play(1);
    fling({50, 100}, {300, 100});
    play(1);
    // One entry for each gesture: 50 slow units of 400 fall back to page 0, 150 are enough to
    // turn, a quick 70 turns as well, a fling on the last page stays there, and the last one goes
    // back.
    EXPECT_THAT(m_shown, ElementsAre(0, 1, 2, 2, 1));
    EXPECT_EQ(m_pages->page(1)->toWorld(), Vec2{});
}

TEST_F(PageViewTest, AListOnAPageTakesTheDragsAlongItsOwnAxis) {
    dragAndDrop({300, 50}, {200, 250});
    play(1);
    // The inner view starts at 300 - 900 = -600 and follows the finger's 200 units upwards.
    EXPECT_NEAR(m_pages->get<ScrollView>(Tag{1})->offset().y, -400, 0.1);
    EXPECT_THAT(m_shown, IsEmpty());
}

TEST_F(PageViewTest, CodeTurnsWithinThePagesAndHearsOfItLater) {
    m_pages->scrollToPage(99, 0);
    // 99 is held to the last page and shown at once, but the handler hears of it in a later frame.
    EXPECT_EQ(m_pages->page(2)->toWorld(), Vec2{});
    EXPECT_THAT(m_shown, IsEmpty());
    play(0.1f);
    m_pages->scrollToPage(-3);
    play(1);
    EXPECT_THAT(m_shown, ElementsAre(2, 0));
}

} // namespace
} // namespace gui
