/*
 * Turns touches, wheel notches and calls into motion of a content panel behind a clipped view.
 * Each axis keeps its own offset, and `placeContent` copies both to the panel and then calls
 * `scrolled`. A touch is first watched, then judged once to be a scroll or not, and on release
 * handed to `released` as a velocity. `update` runs until nothing moves, then switches itself off
 * and calls `cameToRest`.
 */
#include "gui/ScrollView.h"

#include "engine/Engine.h"

namespace gui {
namespace {

constexpr int kContentTag = engine::Node::kNoTag + 1;
/// How far a finger may wander and still tap.
constexpr float kSlop = 10;
/// A touch on content that is faster than this catches it instead of tapping.
constexpr float kCatchSpeed = 150;
constexpr float kMaxSpeed = 4000;
/// A fling's speed comes from the moves of this many last seconds.
constexpr double kFlingTime = 0.1;
constexpr float kSlackShare = 0.35f;
constexpr float kWheelStep = 90;
constexpr float kWheelTime = 0.2f;

/// The least shift that brings the span from `low` to `high` within the one from `viewLow` to `viewHigh`.
float shiftInto(float low, float high, float viewLow, float viewHigh) {
    // For a view from 0 to 100, a span from 120 to 150 shifts by -50. If the span is longer than
    // the view, its high end wins.
    return std::min(std::max(viewLow - low, 0.f), viewHigh - high);
}

} // namespace

ScrollView::ScrollView(engine::Engine& engine, Size size, Direction direction)
    : Panel(engine, size), m_direction(direction) {
    setTouchable(true);
    setClipping(true);
    // Must exist before `fitContent`, which sizes it. It is found by tag, so no member holds a
    // reference that a copy would share.
    Node::add<Panel>()->setTag(kContentTag);
    fitContent();
}

std::unique_ptr<engine::Node> ScrollView::copy() const {
    return std::make_unique<ScrollView>(*this);
}

Ref<Widget> ScrollView::content() const {
    return childByTag(kContentTag).as<Widget>();
}

void ScrollView::setContentSize(Size size) {
    m_wantedContentSize = size;
    fitContent();
}

void ScrollView::setDirection(Direction direction) {
    m_direction = direction;
    fitContent();
}

void ScrollView::setBounces(bool bounces) {
    m_bounces = bounces;
    fitContent();
}

void ScrollView::setOffset(Vec2 offset, float duration) {
    m_x.glideTo(offset.x, duration);
    m_y.glideTo(offset.y, duration);
    placeContent();
    // Needed for a jump too, as `cameToRest` is called from `update`.
    setUpdating(true);
}

void ScrollView::scrollToTop(float duration) {
    setOffset({m_x.destination(), m_y.lowest()}, duration);
}

void ScrollView::scrollToBottom(float duration) {
    setOffset({m_x.destination(), 0}, duration);
}

void ScrollView::reveal(const engine::Node& node, float duration) {
    Rect area = node.boundsInParent();
    // The node must lie below this view, since the walk up ends only here.
    for (auto holder = node.parent(); holder.get() != this; holder = holder->parent()) {
        area = holder->transform().apply(area);
    }
    revealArea(area, duration);
}

void ScrollView::revealArea(const Rect& area, float duration) {
    const Rect view = bounds();
    const Vec2 shift{shiftInto(area.x, area.right(), view.x, view.right()),
                     shiftInto(area.y, area.top(), view.y, view.top())};
    setOffset(offset() + shift, duration);
}

void ScrollView::entered() {
    Panel::entered();
    placeContent();
    setUpdating(true);
}

void ScrollView::resized() {
    Panel::resized();
    fitContent();
}

void ScrollView::fitContent() {
    const Size view = size();
    const Size whole{std::max(view.width, m_wantedContentSize.width),
                     std::max(view.height, m_wantedContentSize.height)};
    content()->setSize(whole);

    const Vec2 slack = m_bounces ? Vec2{view.width, view.height} * kSlackShare : Vec2{};
    m_x.setSlack(slack.x);
    m_y.setSlack(slack.y);

    const Vec2 lowest{view.width - whole.width, view.height - whole.height};
    // An unchanged range leaves a running glide or fling alone, while `jumpTo` would stop it.
    if (lowest != Vec2{m_x.lowest(), m_y.lowest()}) {
        // Read before the range changes. With a lowest of -300 and an offset of -200, 100 is
        // scrolled from the top; if the content grows by 50, the offset becomes -350 + 100 = -250.
        const float belowTop = m_y.offset() - m_y.lowest();
        m_x.setLowest(lowest.x);
        m_y.setLowest(lowest.y);
        m_x.jumpTo(m_x.offset());
        m_y.jumpTo(lowest.y + belowTop);
    }
    placeContent();
}

void ScrollView::placeContent() {
    content()->setPosition(bounds().origin() + offset());
    scrolled();
}

void ScrollView::update(float dt) {
    m_x.advance(dt);
    m_y.advance(dt);
    placeContent();
    if (isScrolling()) return;
    // Comes before `cameToRest`, so that motion started there keeps its updates.
    setUpdating(false);
    cameToRest();
}

bool ScrollView::wheelTurned(float notches) {
    if (!isScrollable()) return false;
    const float distance = notches * kWheelStep;
    const Vec2 shift = m_direction == Direction::Horizontal ? Vec2{distance, 0} : Vec2{0, -distance};
    // Adds to the destination, so quick notches add up instead of restarting from a half-finished
    // glide.
    setOffset(Vec2{m_x.destination(), m_y.destination()} + shift, kWheelTime);
    return true;
}

bool ScrollView::watchTouch(Phase phase, const engine::Touch& touch) {
    if (phase == Phase::PushDown) return beginDrag(touch.point);
    if (!m_drag->active) return false;
    if (phase == Phase::Move) {
        continueDrag(touch);
    } else {
        endDrag(touch.point);
    }
    return m_drag->scrolls;
}

bool ScrollView::beginDrag(Vec2 point) {
    *m_drag = Drag{.active = isScrollable(), .samples = {}};
    if (!m_drag->active) return false;
    sample(point);
    // Only coasting has a speed; a glide reports 0 and isn't caught.
    if (Vec2{m_x.speed(), m_y.speed()}.length() > kCatchSpeed) {
        m_drag->decided = m_drag->scrolls = true;
        m_x.dragBy(0);
        m_y.dragBy(0);
    }
    return m_drag->scrolls;
}

void ScrollView::continueDrag(const engine::Touch& touch) {
    sample(touch.point);
    const Vec2 travelled = toLocal(touch.point) - toLocal(touch.start);
    if (!m_drag->decided && travelled.length() > kSlop) {
        const Vec2 along = alongAxes(travelled);
        m_drag->decided = true;
        // In a vertical view, a travel of 6 across and 9 along scrolls. The verdict holds until
        // the finger lifts.
        m_drag->scrolls = along.length() >= (travelled - along).length();
    }
    if (!m_drag->scrolls || m_locked) return;
    // Only the latest step counts, so the content doesn't leap by the distance it took to decide.
    const Vec2 step = alongAxes(toLocal(touch.point) - toLocal(touch.previous));
    if (!std::isfinite(step.length())) return;
    m_x.dragBy(step.x);
    m_y.dragBy(step.y);
    placeContent();
}

void ScrollView::endDrag(Vec2 point) {
    sample(point);
    const bool scrolled = m_drag->scrolls;
    // The velocity needs the samples, so it is read before the drag is cleared. The drag is
    // cleared before `released`, so that `isScrolling` no longer counts it.
    const Vec2 velocity = m_locked ? Vec2{} : dragVelocity();
    *m_drag = Drag{};
    if (!scrolled) return;
    released(velocity);
    setUpdating(true);
}

void ScrollView::released(Vec2 velocity) {
    m_x.release(velocity.x);
    m_y.release(velocity.y);
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {m_direction == Direction::Vertical ? 0 : vector.x, m_direction == Direction::Horizontal ? 0 : vector.y};
}

void ScrollView::sample(Vec2 point) {
    const double now = engine().elapsed();
    // After a pause longer than this, only the new sample is left, and the release carries no
    // speed.
    std::erase_if(m_drag->samples, [now](const Sample& old) { return now - old.time > kFlingTime; });
    m_drag->samples.push_back({now, toLocal(point)});
}

Vec2 ScrollView::dragVelocity() const {
    const Sample& first = m_drag->samples.front();
    const Sample& last = m_drag->samples.back();
    const Vec2 velocity = alongAxes(last.point - first.point) / static_cast<float>(last.time - first.time);
    const float speed = velocity.length();
    // Samples of a single frame tell no speed, and neither do those on a view that is scaled to nothing.
    if (!std::isfinite(speed)) return {};
    // Scales both parts alike, which keeps the direction.
    return speed > kMaxSpeed ? velocity * (kMaxSpeed / speed) : velocity;
}

} // namespace gui
