/*
 * Gives nodes touch handling, a size that follows content or parent, and a pinned position. A
 * touch first collects the widgets that may watch it; follow() then updates the points and the
 * pressed state and lets a watcher turn the tap into a drag, after which fire() runs the widget's
 * own reaction and then the handler. Sizes and positions meet in place(), which runs on entering,
 * on a new placement and when the parent or the screen changes size, and which uses refit() to
 * fill in what the content decides.
 */
#include "gui/Widget.h"

#include "engine/Engine.h"
#include "gui/ClickSound.h"
#include "gui/Image.h"
#include "gui/Textual.h"

namespace gui {
namespace {

constexpr float kPressedScale = 0.93f;

} // namespace

Widget::Widget(engine::Engine& engine) : Node(engine) {
    setAnchor({0.5f, 0.5f});
}

std::unique_ptr<engine::Node> Widget::copy() const {
    return std::make_unique<Widget>(*this);
}

void Widget::setTextOf(Key key, std::string text) {
    const auto found =
        findIf([key](const Node& node) { return key.matches(node) && dynamic_cast<const Textual*>(&node); });
    if (!found) key.throwMissing(*this);
    // Textual is not a Node, so the search returns a plain node and the cast goes across to the
    // interface. It cannot fail, as the search accepted only nodes that pass it.
    dynamic_cast<Textual&>(*found).setText(std::move(text));
}

void Widget::setImageOf(Key key, std::string_view path) {
    get<Image>(key)->setImage(path);
}

void Widget::onTouch(TouchHandler handler) {
    *m_handler = std::move(handler);
    setTouchable(true);
}

void Widget::onTap(std::function<void(const Sender&)> handler) {
    onTouch([handler = std::move(handler)](Phase phase, const Sender& sender) {
        if (phase == Phase::ReleaseUp) base::notify(handler, sender);
    });
}

void Widget::onTap(std::function<void()> handler) {
    onTap([handler = std::move(handler)](const Sender&) { base::notify(handler); });
}

void Widget::onClick(std::function<void(const Sender&)> handler) {
    onTap([handler = std::move(handler)](const Sender& sender) {
        playClick(sender);
        base::notify(handler, sender);
    });
}

void Widget::playClick(const Sender& sender) {
    // The engine is reached through the sender, so without one there is no sound.
    if (sender) sender->engine().service<ClickSound>().due();
}

void Widget::onClick(std::function<void()> handler) {
    onClick([handler = std::move(handler)](const Sender&) { base::notify(handler); });
}

void Widget::fire(Phase phase) {
    dispatch(phase, this);
}

void Widget::fireWithoutSender(Phase phase) {
    dispatch(phase, {});
}

void Widget::injectPushDown(Vec2 point) {
    m_touchStart = m_touchPoint = point;
    fire(Phase::PushDown);
}

void Widget::injectMove(Vec2 point) {
    m_touchPoint = point;
    fire(Phase::Move);
}

void Widget::dispatch(Phase phase, const Sender& sender) {
    react(phase);
    base::notify(*m_handler, phase, sender);
}

bool Widget::touchBegan(const engine::Touch& touch) {
    // A new gesture forgets the drag and the watchers of the last one.
    if (isUnderBackdrop()) return false; // unseen, so it lets the touch go on
    *m_gesture = Gesture{};
    // A touch that is not swallowed reaches the views above by itself.
    for (Ref<Node> node = this; node; node = swallowsTouches() ? node->parent() : nullptr) {
        if (const auto widget = node.as<Widget>()) m_gesture->watchers.push_back(widget);
    }
    // follow() comes before fire() here and in the other touch methods, so that the handler
    // already sees the new points and pressed state.
    follow(Phase::PushDown, touch);
    fire(Phase::PushDown);
    return true;
}

void Widget::touchMoved(const engine::Touch& touch) {
    follow(Phase::Move, touch);
    fire(Phase::Move);
}

void Widget::touchEnded(const engine::Touch& touch) {
    // The phase is settled before the watchers hear of the end, so their answers to this last call
    // no longer change it.
    const Phase phase = !m_gesture->dragged && hitTest(touch.point) ? Phase::ReleaseUp : Phase::CancelUp;
    follow(phase, touch);
    fire(phase);
}

void Widget::touchCancelled(const engine::Touch& touch) {
    follow(Phase::CancelUp, touch);
    fire(Phase::CancelUp);
}

void Widget::follow(Phase phase, const engine::Touch& touch) {
    m_touchStart = touch.start;
    m_touchPoint = touch.point;
    // The list runs from this widget outwards, which makes the first taker of a move the
    // innermost. Other phases reach all the watchers. Once set, the drag flag holds until the next
    // touch begins.
    for (const auto& watcher : m_gesture->watchers) {
        if (!watcher || !watcher->watchTouch(phase, touch)) continue;
        m_gesture->dragged = true;
        // Of nested views only the innermost that wants the move gets it.
        if (phase == Phase::Move) break;
    }
    const bool held = phase == Phase::PushDown || phase == Phase::Move;
    setPressed(held && !m_gesture->dragged && hitTest(touch.point));
}

void Widget::setPressed(bool pressed) {
    m_gesture->pressed = pressed;
    setDrawScale(pressed && m_gives ? kPressedScale : 1);
}

void Widget::setEnabled(bool enabled) {
    setTouchable(enabled);
    setBright(enabled);
}

void Widget::setSize(Size size) {
    // A stretch left in place would overwrite this size at the next place().
    m_placement.stretch.reset();
    m_wantedSize = size;
    refit();
}

void Widget::refit() {
    const Size content = measure(m_wantedSize.width);
    // Width and height are decided separately: a wanted size of 200 by 0 with content of 180 by 45
    // gives 200 by 45.
    Node::setSize({m_wantedSize.width > 0 ? m_wantedSize.width : content.width,
                   m_wantedSize.height > 0 ? m_wantedSize.height : content.height});
}

void Widget::setPlacement(const Placement& placement) {
    m_placement = placement;
    // With the last pin point at zero, place() adds the whole pin to the present position, which
    // so becomes the offset.
    m_pinPoint = {};
    place();
}

void Widget::entered() {
    // Without a parent the placement was worked out against the screen; this corrects it to the
    // parent's bounds.
    place();
}

void Widget::resized() {
    for (const auto& child : children()) {
        if (const auto widget = child.as<Widget>()) widget->place();
    }
}

void Widget::screenResized(Size /*before*/) {
    place();
}

Rect Widget::referenceRect() const {
    if (parent() && !m_placement.ofScreen) return parent()->bounds();
    // Scales are left out, so that a window that pops up from nothing is laid out for its final size.
    Vec2 origin;
    // The rectangle is in the parent's coordinates: under a parent at 100, 50 in a root at 0, 0,
    // the screen begins at -100, -50.
    for (auto node = parent(); node; node = node->parent()) origin -= node->position();
    return {origin.x, origin.y, engine().screenSize().width, engine().screenSize().height};
}

void Widget::place() {
    if (!m_placement.pin && !m_placement.stretch) return;
    const Rect area = referenceRect();
    if (const auto& stretch = m_placement.stretch) {
        // Set directly, because setSize() would drop the stretch.
        m_wantedSize = {(*stretch)[0].of(area.width), (*stretch)[1].of(area.height)};
        refit();
    }
    if (const auto& pin = m_placement.pin) {
        // Moving by the difference keeps whatever code or an action has done to the position.
        const Vec2 point = area.origin() + Vec2{pin->x * area.width, pin->y * area.height};
        // For a pin at half the width and an offset of 10, an area 800 wide puts x at 410; when it
        // grows to 1000, the pin moves from 400 to 500 and x to 510.
        setPosition(position() + (point - std::exchange(m_pinPoint, point)));
    }
}

} // namespace gui
