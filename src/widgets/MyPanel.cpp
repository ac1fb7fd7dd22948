/*
 * Shows one view at a time in a holder, chosen by tab, with an optional pop view that slides
 * beside it. Focusing a tab has the tab set build the view, then sizes the holder to it and loads
 * that tab's pop layout in its hidden state. The horizontal place of the holder depends on the tab
 * strip and on how far the pop view is out, so setPopShare sets both together.
 */
#include "widgets/MyPanel.h"

#include "core/BackKey.h"
#include "engine/Actions.h"
#include "gui/Layout.h"

namespace widgets {
namespace {

namespace act = engine::act;

constexpr gui::Tag kPopLayer{1330};
constexpr gui::Tag kViewHolder{1331};
constexpr gui::Tag kPressedLabel{1335};
constexpr gui::Tag kNormalLabel{1336};
constexpr int kPressedTagOffset = 10;

/// The page of a "dialog" frame lies this far inside its top and its bottom edge.
constexpr float kPageTop = 45, kPageBottom = 21;
constexpr float kTabStep = 100;
constexpr float kSlideTime = 0.2f;
constexpr float kPauseAfterHiding = 0.1f;

} // namespace

MyPanel::MyPanel(engine::Engine& engine, float initPanelWidth)
    : Popup(engine, "newSource/MyPanel.json"),
      m_holder(get(kViewHolder)),
      m_strip(get(kSideStrip)),
      m_popLayer(get(kPopLayer)),
      m_width(initPanelWidth) {
    get(kClose)->onClick([this] { close(); });
    core::backTaps(*this, {get(kClose)});
}

MyPanel::MyPanel(engine::Engine& engine, std::string view, float initPanelWidth) : MyPanel(engine, initPanelWidth) {
    addView({.view = std::move(view)});
    setFocusIndex(1);
}

// The buttons must be made before the tab is added, since addTabButton takes the present tab count
// as the new button's slot. A tab without a title passes empty button handles on.
void MyPanel::addView(Tab tab) {
    const int number = m_tabs.count() + 1;
    gui::Ref<gui::Widget> normal, pressed;
    if (!tab.title.empty()) {
        normal = addTabButton("newSource/TableNormal.json", kNormalLabel, tab.title);
        normal->onClick([this, number] { setFocusIndex(number); });
        pressed = addTabButton("newSource/TablePress.json", kPressedLabel, tab.title);
        pressed->setTag(number + kPressedTagOffset);
    }
    // Kept parallel to the tabs: the pop layout of tab n is element n - 1, so an empty path is
    // stored too.
    m_popLayouts.push_back(std::move(tab.popView));
    m_tabs.add({std::move(tab.view), std::move(tab.initFun), std::move(tab.hideFun), normal, pressed});
}

gui::Ref<gui::Widget> MyPanel::addTabButton(std::string_view layoutPath, gui::Tag label, const std::string& title) {
    const auto button = gui::loadInto(*m_strip, layoutPath);
    button->setTextOf(label, title);
    // The first tab keeps the layout's own height, and the third is moved by 200.
    button->setY(button->position().y + kTabStep * m_tabs.count());
    return button;
}

void MyPanel::setTabPosition(const std::vector<int>& openTabs) {
    m_tabs.showButtons(openTabs);
}

void MyPanel::setFocusIndex(int number) {
    if (!m_tabs.has(number) || number == m_tabs.focused()) return;
    m_tabs.focus(number, *m_holder, [&](gui::Widget& view) {
        // The width has to be set before the fit, which copies the view's size to the holder. A
        // width of 0 leaves the layout's own.
        if (m_width > 0) view.setSize(m_width, view.size().height);
        fitToView(view);
        addPopView(m_popLayouts[number - 1]);
    });
}

void MyPanel::fitToView(gui::Widget& view) {
    m_holder->setSize(view.size());
    // Moves the view by the offset of its centre, whatever its anchor: a centre at (30, -10)
    // shifts it by (-30, 10), onto the holder's origin.
    view.setPosition(view.position() - view.boundsInParent().center());
}

void MyPanel::fitPageTo(gui::Widget& view, float pageHeight) {
    // A page of 300 gives a view of 366, with 45 above and 21 below.
    view.setSize(view.size().width, pageHeight + kPageTop + kPageBottom);
    fitToView(view);
}

void MyPanel::close() {
    // The hide function runs first, while the panel and its view are still in place.
    m_tabs.hide();
    base::notify(m_closeFun);
    removeFromParent();
}

void MyPanel::removeCloseButton() {
    m_holder->childByTag(kClose).remove();
}

void MyPanel::setcloseBtnPos(gui::Vec2 point) {
    // Finds nothing once removeCloseButton has run, and then does nothing.
    if (const auto button = m_holder->childByTag(kClose)) button->setPosition(point);
}

void MyPanel::addPopView(std::string_view layoutPath) {
    m_isPop = false;
    // A slide still running would go on moving the new view.
    m_popLayer->stopAllActions();
    m_popView.remove();
    if (!layoutPath.empty()) m_popView = gui::loadInto(*m_popLayer, layoutPath);
    setPopShare(0);
}

/// Keeps the tabs, the view and the part of the pop view that is out centred as a whole.
void MyPanel::setPopShare(float share) {
    // With a pop view of 300 and a strip of 100, the holder stands at -50 when the pop view is in
    // and at 100 when it is fully out.
    const float out = m_popView ? m_popView->size().width * share : 0;
    const float tabs = m_strip->childCount() > 0 ? m_strip->size().width : 0;
    m_holder->setX((out - tabs) / 2);
    if (!m_popView) return;
    m_popView->setVisible(share > 0);
    const gui::Rect area = m_popLayer->bounds();
    // At share 0 the pop view lies just beyond the layer's right edge, and at share 1 its right
    // side meets that edge.
    const gui::Vec2 middle{area.x + area.width - out + m_popView->size().width / 2, area.center().y};
    m_popView->setPosition(middle - m_popView->bounds().center());
}

void MyPanel::showPopView(std::function<void()> done) {
    slidePopView(true, 0, std::move(done));
}

void MyPanel::hidePopView(std::function<void()> done) {
    slidePopView(false, kPauseAfterHiding, std::move(done));
}

void MyPanel::slidePopView(bool out, float pause, std::function<void()> done) {
    // Without a pop view nothing happens, and `done` isn't called either.
    if (!m_popView) return;
    // The flag changes as the slide starts, not when it ends.
    m_isPop = out;
    setPopShare(out ? 0 : 1);
    const auto slide = [this, out](Node&, float progress) { setPopShare(out ? progress : 1 - progress); };
    // Also drops the `done` of the slide that is cut short. After hiding, the new one runs 0.3
    // seconds from now, the pause included.
    m_popLayer->stopAllActions();
    m_popLayer->run(act::sequence(act::tween(kSlideTime, slide), act::after(pause, [done] { base::notify(done); })));
}

} // namespace widgets
