// The members of Node that only look: searches, coordinates and what a player can see.

#include "engine/Engine.h"
#include "engine/Node.h"

#include <numbers>

namespace engine {

std::vector<Ref<Node>> Node::children() const {
    return {m_children.begin(), m_children.end()};
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

// Relies on the children being sorted by z: those below 0 come before the node itself, the others
// after it. With children at -1, 0 and 2 the order is -1, the node, 0, 2. The list is copied
// first, so a visitor may add or remove children without upsetting the loop.
void Node::visit(const std::function<void(Node&)>& visitor) {
    const std::vector<Node*> children = m_children;
    const auto front = std::ranges::lower_bound(children, 0, {}, &Node::m_z);
    std::for_each(children.begin(), front, [&](Node* child) { child->visit(visitor); });
    visitor(*this);
    std::for_each(front, children.end(), [&](Node* child) { child->visit(visitor); });
}

// Searches level by level, so a match nearer to this node wins over a deeper one. The node itself
// is not tested. The loop goes by index because the insertion may move the queue's storage.
Ref<Node> Node::findIf(const std::function<bool(const Node&)>& matches) const {
    std::vector<Node*> queue = m_children;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* node = queue[next];
        if (matches(*node)) return node;
        queue.insert(queue.end(), node->m_children.begin(), node->m_children.end());
    }
    return {};
}

Ref<Node> Node::findByTag(int tag) const {
    return findIf([tag](const Node& node) { return node.m_tag == tag; });
}

Ref<Node> Node::findByName(std::string_view name) const {
    return findIf([name](const Node& node) { return node.m_name == name; });
}

// Looks at direct children only, unlike the search through all levels above.
Ref<Node> Node::childByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : *found;
}

Ref<Node> Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : *found;
}

// Computed on demand and kept until the shape is marked as changed again, so code that alters the
// shape must set that mark.
const Transform& Node::transform() const {
    if (m_shapeChanged) {
        Vec2 scale = m_shape.scale;
        // A flip is shown by narrowing: 60 degrees halves the width, 90 leaves practically none,
        // and 180 gives -1, the mirrored picture.
        if (m_shape.flipAngle != 0) scale.x *= std::cos(m_shape.flipAngle * std::numbers::pi_v<float> / 180);
        m_transform = Transform::of(position(), m_shape.rotation, scale, m_shape.skew);
        m_shapeChanged = false;
    }
    return m_transform;
}

Transform Node::worldTransform() const {
    return m_parent ? m_parent->worldTransform() * transform() : transform();
}

// Hands down opacity alone, never the tint; 255 leaves the nodes below unaffected.
Color Node::cascadedColor() const {
    return kWhite.withAlpha(m_look.cascadesOpacity ? m_look.color.a : 255);
}

bool Node::isVisibleInScene() const {
    return m_running && m_look.visible && (!m_parent || m_parent->isVisibleInScene());
}

bool Node::isShown() const {
    if (!isVisibleInScene()) return false;
    Color color = m_look.color;
    // Opacities multiply up the tree, so one fully transparent ancestor that cascades hides the
    // node.
    for (const Node* above = m_parent; above; above = above->m_parent) color = color * above->cascadedColor();
    // The determinant is 0 when a scale of 0 somewhere up the tree has flattened the node.
    if (color.a == 0 || worldTransform().determinant() == 0) return false;
    // A mere group has no extent of its own to be off the screen with.
    return bounds().isEmpty() || !shownBounds().isEmpty();
}

Rect Node::shownBounds() const {
    Rect shown = worldBounds().intersection(Rect::of(m_engine.screenSize()));
    for (const Node* above = m_parent; above; above = above->m_parent) {
        if (above->m_look.clipping) shown = shown.intersection(above->worldBounds());
    }
    return shown;
}

// The nearest node upwards with a priority of its own decides, starting with this one.
int Node::touchPriority() const {
    if (m_touch.priority) return *m_touch.priority;
    return m_parent ? m_parent->touchPriority() : 0;
}

// Tests in the node's own space, so rotation and scale are respected. Visibility is not considered
// here.
bool Node::hitTest(Vec2 world) const {
    return !bounds().isEmpty() && bounds().contains(toLocal(world));
}

} // namespace engine
