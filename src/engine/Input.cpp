/*
 * Routes touches, the wheel, keys and text to the nodes of the running scene. One touch is
 * followed at a time: `touchDown` finds its takers, and the later phases go to those alone. Keys
 * and text belong to the owner of the text entry while there is one; otherwise the back key goes
 * to the topmost handler. Handlers may change the scene or the input state, so the methods copy or
 * recheck what they use around each call.
 */
#include "engine/Input.h"

#include "base/Guarded.h"
#include "base/Notify.h"
#include "engine/Engine.h"
#include "engine/Motion.h"

#include <utility>

namespace engine {

void Input::touchDown(Vec2 point) {
    // Ends an unfinished touch even if the new one is then blocked, so takers never see two
    // overlapping touches.
    cancelTouch();
    if (areTouchesBlocked()) return;
    const Touch touch{point, point, point};
    m_touch = touch;
    for (const Ref<Node>& node : nodesAt(point)) {
        // A handler called earlier in this loop may have taken the node out of the scene.
        if (!node.isRunning()) continue;
        // Listed beforehand, so that a node that leaves in its own handler hears the cancellation.
        m_takers.push_back(node);
        bool taken = true; // a failed handler must not let the touch through to what it covers
        base::guarded(m_engine.log(), [&] { taken = node->touchBegan(touch); });
        if (!taken) std::erase(m_takers, node);
        // Stops if the handler ended the touch itself. A taker that does not swallow touches
        // shares it with the nodes beneath.
        if (!m_touch || (taken && node->swallowsTouches())) return;
    }
}

void Input::touchMove(Vec2 point) {
    if (!m_touch) return;
    const Touch touch{m_touch->start, m_touch->point, point};
    m_touch = touch;
    // Goes through a copy because handlers can change the list, and skips nodes that have left it
    // meanwhile.
    for (const Ref<Node>& node : std::vector(m_takers)) {
        if (std::ranges::find(m_takers, node) == m_takers.end()) continue;
        base::guarded(m_engine.log(), [&] { node->touchMoved(touch); });
    }
}

void Input::touchUp(Vec2 point) {
    if (!m_touch) return;
    m_touch = Touch{m_touch->start, m_touch->point, point};
    finishTouch(&Node::touchEnded);
}

void Input::cancelTouch() {
    if (m_touch) finishTouch(&Node::touchCancelled);
}

void Input::finishTouch(void (Node::*phase)(const Touch&)) {
    const Touch touch = *m_touch;
    while (!m_takers.empty()) {
        const Ref<Node> node = m_takers.front();
        // Removed before its handler runs, so a node that leaves in that handler is not cancelled
        // on top. `m_touch` stays set until the end, so that `forget` can still cancel takers that
        // are waiting their turn.
        m_takers.erase(m_takers.begin());
        base::guarded(m_engine.log(), [&] { ((*node).*phase)(touch); });
    }
    m_touch.reset();
}

void Input::forget(Node& leaving) {
    if (m_touch && std::erase(m_takers, Ref<Node>(&leaving)) > 0) {
        base::guarded(m_engine.log(), [&leaving, touch = *m_touch] { leaving.touchCancelled(touch); });
    }
    if (m_textOwner.get() == &leaving) endTextEntry();
}

void Input::turnWheel(Vec2 point, float notches) {
    if (areTouchesBlocked()) return;
    base::guarded(m_engine.log(), [&] {
        for (const Ref<Node>& target : nodesAt(point)) {
            // The turn climbs from the target through its parents until one uses it. Only then
            // does a swallowing target keep it from the nodes beneath.
            for (Node* node = target.get(); node; node = node->m_parent) {
                if (node->wheelTurned(notches)) return;
            }
            if (target->swallowsTouches()) return;
        }
    });
}

std::vector<Ref<Node>> Input::nodesAt(Vec2 point) const {
    std::vector<Ref<Node>> found;
    if (const auto scene = m_engine.runningScene()) collect(*scene, point, found);
    // Lower numbers come first; the stable sort keeps nodes of equal priority in the topmost-first
    // order from `collect`.
    std::ranges::stable_sort(found, {}, [](const Ref<Node>& node) { return node->touchPriority(); });
    return found;
}

void Input::collect(Node& node, Vec2 point, std::vector<Ref<Node>>& found) const {
    if (!node.isVisible() || !node.isTouchGateOpen()) return;
    if (node.isClipping() && !node.worldBounds().contains(point)) return;
    // Walks from the top down, which needs the children sorted by `z`: with children at -1, 0 and
    // 2 the order is 2, 0, the node itself, -1.
    auto child = node.m_children.rbegin();
    const auto end = node.m_children.rend();
    for (; child != end && (*child)->z() >= 0; ++child) collect(**child, point, found);
    if (node.isTouchable() && node.hitTest(point)) found.emplace_back(&node);
    for (; child != end; ++child) collect(**child, point, found);
}

void Input::blockTouches(float seconds) {
    // The longer block holds and they do not add up: 0.5 seconds asked for with 0.8 left changes
    // nothing.
    m_blockedFor = std::max<double>(m_blockedFor, seconds);
}

bool Input::areTouchesBlocked() const {
    return !hasReached(0, m_blockedFor);
}

void Input::advance(float dt) {
    m_blockedFor = std::max(m_blockedFor - dt, 0.0);
}

void Input::pressKey(Key key) {
    if (!m_textOwner) {
        if (key == Key::Back) pressBack();
    } else if (key == Key::Back) {
        // While text is entered, the back key ends the entry and does not reach the scene's
        // handlers.
        endTextEntry();
    } else {
        base::notifyGuarded(m_engine.log(), m_textEntry.keyPressed, key);
    }
}

void Input::pressBack() {
    const auto scene = m_engine.runningScene();
    if (!scene) return;
    const auto* topmost = topmostBackHandler(*scene);
    // A copy, for a handler that replaces itself or removes its node.
    if (topmost) base::notifyGuarded(m_engine.log(), std::function<void()>(*topmost));
}

// Searches in the same order as `collect`, so the uppermost visible handler wins. The result
// points into its node and is valid only while that handler stays in place.
const std::function<void()>* Input::topmostBackHandler(const Node& node) const {
    if (!node.isVisible()) return nullptr;
    auto child = node.m_children.rbegin();
    const auto end = node.m_children.rend();
    for (; child != end && (*child)->z() >= 0; ++child) {
        if (const auto* found = topmostBackHandler(**child)) return found;
    }
    if (const auto* own = node.backKeyHandler()) return own;
    for (; child != end; ++child) {
        if (const auto* found = topmostBackHandler(**child)) return found;
    }
    return nullptr;
}

bool Input::reaches(const Node& node) const {
    if (!node.isShown() || areTouchesBlocked()) return false;
    // Tries the centre of the visible part: the node is reached if something within it comes
    // before any swallowing node outside it.
    for (const auto& taker : nodesAt(node.shownBounds().center())) {
        if (taker->isWithin(node)) return true;
        if (taker->swallowsTouches()) return false;
    }
    return false;
}

void Input::typeText(std::string_view text) {
    if (m_textOwner) base::notifyGuarded(m_engine.log(), m_textEntry.typed, text);
}

void Input::paste(std::string_view text) {
    if (m_textOwner) base::notifyGuarded(m_engine.log(), m_textEntry.pasted, text);
}

void Input::composeText(std::string_view text, std::size_t cursor) {
    if (m_textOwner) base::notifyGuarded(m_engine.log(), m_textEntry.composed, text, cursor);
}

void Input::beginTextEntry(const Ref<Node>& owner, TextEntry entry) {
    // The previous owner hears `ended` before the new entry is set. The same owner just gets its
    // callbacks replaced.
    if (m_textOwner != owner) endTextEntry();
    m_textOwner = owner;
    m_textEntry = std::move(entry);
}

void Input::endTextEntry() {
    // Both members are emptied before `ended` runs, so a handler may begin a new entry without
    // losing it, and a nested call does nothing.
    TextEntry entry = std::exchange(m_textEntry, {});
    if (!std::exchange(m_textOwner, {})) return;
    endComposition();
    base::notifyGuarded(m_engine.log(), std::move(entry.ended));
}

Rect Input::textEntryCaret() const {
    if (!m_textOwner) return {};
    if (!m_textEntry.caret) return m_textOwner->worldBounds();
    // The callback gives the caret in the owner's own coordinates.
    return m_textOwner->worldTransform().apply(m_textEntry.caret());
}

} // namespace engine
