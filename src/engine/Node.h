#pragma once

#include "engine/Action.h"
#include "engine/Paint.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Connection;
}

namespace engine {

class Canvas;
class Engine;

/// An element of the scene graph. Nodes are made by `Engine::make` or `add`, never on the stack; one that has
/// neither a parent nor a `Strong` handle when a frame ends is destroyed.
///
/// A node's own space has its origin at the anchor point: children are placed from there, and the node turns and
/// scales about it. Plain nodes and layers are anchored at their lower left, sprites and labels at their centre.
class Node {
public:
    static constexpr int kNoTag = -2147483647 - 1;

    explicit Node(Engine& engine);
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Engine& engine() const { return m_engine; }

    // Tree

    /// Makes a `T(engine, args...)` and adds it.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        const Ref<T> child = adopt(m_engine, std::make_unique<T>(m_engine, std::forward<Args>(args)...));
        addChild(child);
        return child;
    }
    /// Takes the child from its former parent, if any. Adding an empty handle does nothing.
    void addChild(const Ref<Node>& child);
    void addChild(const Ref<Node>& child, int z);
    /// Fires exit and drops the actions of the whole subtree.
    void removeFromParent();
    void removeAllChildren();

    Ref<Node> parent() const { return m_parent; }
    /// A snapshot, from back to front.
    std::vector<Ref<Node>> children() const;
    std::size_t childCount() const { return m_children.size(); }
    /// The same as `children()[index]`, without the snapshot.
    const Node& child(std::size_t index) const { return *m_children.at(index); }
    /// Whether this node is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;
    /// Moves on whenever any node anywhere is added, removed, reordered or shown or hidden: what was found by walking
    /// a tree stays true while it stands still.
    static std::uint64_t treeRevision() { return s_treeRevision; }
    /// Visits this node and all below it, from back to front; `visitor` may change the tree.
    void visit(const std::function<void(Node&)>& visitor);

    /// Searches all below this node, shallowest first; empty when nothing matches.
    Ref<Node> findByTag(int tag) const;
    Ref<Node> findByName(std::string_view name) const;
    Ref<Node> findIf(const std::function<bool(const Node&)>& matches) const;
    /// Searches the direct children only.
    Ref<Node> childByTag(int tag) const;
    Ref<Node> childByName(std::string_view name) const;

    /// A detached deep copy without actions, hooks and kept connections.
    Ref<Node> clone() const;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int z() const { return m_z; }
    /// Negative is behind the parent. The node goes on top of its siblings of equal z.
    void setZ(int z);

    // Placement

    Vec2 position() const { return {m_transform.tx, m_transform.ty}; }
    void setPosition(Vec2 position) { m_transform.tx = position.x, m_transform.ty = position.y; }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setX(float x) { m_transform.tx = x; }
    void setY(float y) { m_transform.ty = y; }
    Vec2 scale() const { return m_shape.scale; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { reshape().scale = {x, y}; }
    void setScaleX(float x) { reshape().scale.x = x; }
    void setScaleY(float y) { reshape().scale.y = y; }
    /// Clockwise, in degrees.
    float rotation() const { return m_shape.rotation; }
    void setRotation(float degrees) { reshape().rotation = degrees; }
    Vec2 skew() const { return m_shape.skew; }
    void setSkew(Vec2 degrees) { reshape().skew = degrees; }
    /// The turn about the vertical axis, as of a card being flipped.
    float flipAngle() const { return m_shape.flipAngle; }
    void setFlipAngle(float degrees) { reshape().flipAngle = degrees; }
    /// In fractions of the size; may lie outside 0..1.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    void setSize(Size size);

    /// The node's rectangle in its own space, in its parent's and on the screen.
    Rect bounds() const {
        return {-m_anchor.x * m_size.width, -m_anchor.y * m_size.height, m_size.width, m_size.height};
    }
    Rect boundsInParent() const { return transform().apply(bounds()); }
    Rect worldBounds() const { return worldTransform().apply(bounds()); }
    /// From the node's own space to its parent's.
    const Transform& transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local = {}) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }

    // Look

    bool isVisible() const { return m_look.visible; }
    void setVisible(bool visible) {
        if (visible != m_look.visible) ++s_treeRevision;
        m_look.visible = visible;
    }
    /// 0 to 255.
    int opacity() const { return m_look.color.a; }
    void setOpacity(int opacity) { m_look.color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    Color tint() const { return m_look.color.withAlpha(255); }
    void setTint(Color tint) { m_look.color = tint.withAlpha(m_look.color.a); }
    /// Lets this node's opacity apply to everything below it too.
    void setCascadeOpacity(bool cascade) { m_look.cascadesOpacity = cascade; }
    /// Draws the whole subtree without colour.
    bool isGrey() const { return m_look.grey; }
    void setGrey(bool grey) { m_look.grey = grey; }
    Blend blend() const { return m_look.blend; }
    void setBlend(Blend blend) { m_look.blend = blend; }
    /// Cuts the subtree's drawing and touches to the upright box around `bounds`.
    bool isClipping() const { return m_look.clipping; }
    void setClipping(bool clipping) { m_look.clipping = clipping; }

    /// Running, and neither it nor an ancestor is hidden.
    bool isVisibleInScene() const;
    /// Whether a player could see it: also not faded out, flat, off the screen or clipped away.
    bool isShown() const;
    /// What is left of `worldBounds` within the screen and all clipping ancestors.
    Rect shownBounds() const;
    /// The text that this node itself draws.
    virtual std::string_view shownText() const { return {}; }

    // Life

    /// Between enter and exit.
    bool isRunning() const { return m_running; }
    /// Hooks add up and fire at every enter (parents first) or exit (children first).
    void onEnter(std::function<void()> hook);
    void onExit(std::function<void()> hook);
    /// Holds a subscription or a timer until the next exit.
    void keep(base::Connection connection);

    /// Nothing happens before this returns, and the action waits while the node is not running.
    ActionHandle run(const Action& action);
    void stopAllActions();
    bool hasActions() const;

    // Input

    bool isTouchable() const { return m_touch.touchable; }
    void setTouchable(bool touchable) { m_touch.touchable = touchable; }
    /// On by default; when off, a touch that this node takes also goes on to the nodes beneath.
    bool swallowsTouches() const { return m_touch.swallows; }
    void setSwallowsTouches(bool swallows) { m_touch.swallows = swallows; }
    /// Lower is asked first, then the topmost. Holds for the subtree, down to nodes with their own; 0 by default.
    int touchPriority() const;
    void setTouchPriority(int priority) { m_touch.priority = priority; }
    /// A closed gate keeps new touches from the whole subtree without changing any node's own flag.
    bool isTouchGateOpen() const { return m_touch.gateOpen; }
    void setTouchGateOpen(bool open) { m_touch.gateOpen = open; }
    /// Whether a point of the screen lies on this node.
    virtual bool hitTest(Vec2 world) const;

    /// The back key goes to the topmost running node that has a handler and has it enabled.
    void onBackKey(std::function<void()> handler);
    void setBackKeyEnabled(bool enabled) { m_touch.backKeyEnabled = enabled; }

    /// Expires with the node; `Ref` is built on it.
    std::weak_ptr<const void> lifeline() const { return m_life; }

protected:
    /// Copies the properties, but not the children.
    Node(const Node& other);
    /// Every class that can be cloned overrides this with `return std::make_unique<Self>(*this);`.
    virtual std::unique_ptr<Node> copy() const;
    /// Keeps a callback or a touch in progress out of clones.
    template <class T>
    struct Uncloned {
        Uncloned() = default;
        Uncloned(const Uncloned& /*original*/) {}

        T& operator*() { return value; }
        T* operator->() { return &value; }
        const T* operator->() const { return &value; }

        T value{};
    };

    virtual void entered() {}
    virtual void exited() {}
    virtual void resized() {}
    /// The screen has changed its width while the node is in the running or the waiting scene. Parents hear it
    /// before their children.
    virtual void screenResized(Size /*before*/) {}
    /// While updating is on and the node is running, hidden or not, `update` gets each frame's scaled time.
    void setUpdating(bool updating);
    virtual void update(float /*dt*/) {}
    /// Draws the subtree scaled about the node's middle; `scale`, positions and hit tests stay as they are.
    void setDrawScale(float scale) { m_look.drawScale = scale; }
    /// Draws the node's own content in its own space, usually into `bounds()`. It must not change the tree.
    virtual void draw(Canvas& /*canvas*/, const Paint& /*paint*/) const {}

    /// Asked when a touch begins on a touchable node; true takes it. The taker hears the touch to its end, even if
    /// it is hidden or covered meanwhile; leaving the scene cancels it.
    virtual bool touchBegan(const Touch& /*touch*/) { return true; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}
    /// Offered to the node that a touch there would reach, then to its ancestors, until one returns true.
    /// `notches` is positive when the wheel turns away from the player.
    virtual bool wheelTurned(float /*notches*/) { return false; }

private:
    friend class Canvas;
    friend class Engine;
    friend class Input;
    friend class NodePool;
    friend void detail::retain(const Node&);
    friend void detail::release(const Node&);

    struct Shape {
        Vec2 scale{1, 1};
        Vec2 skew;
        float rotation = 0;
        float flipAngle = 0;
    };
    struct Look {
        Color color;
        float drawScale = 1;
        Blend blend = Blend::Normal;
        bool visible = true;
        bool grey = false;
        bool clipping = false;
        bool cascadesOpacity = false;
    };
    struct TouchRules {
        std::optional<int> priority;
        bool touchable = false;
        bool swallows = true;
        bool gateOpen = true;
        bool backKeyEnabled = true;
    };
    struct Attachments;

    template <class T>
    static Ref<T> adopt(Engine& engine, std::unique_ptr<T> node) {
        const Ref<T> ref = node.get();
        addToPool(engine, std::move(node));
        return ref;
    }
    static void addToPool(Engine& engine, std::unique_ptr<Node> node);

    Shape& reshape() {
        m_shapeChanged = true;
        return m_shape;
    }
    Attachments& attachments();
    Color cascadedColor() const;
    void insertChild(Node& child);
    void enter();
    void exit();
    void syncUpdating();
    void dropActions();
    const std::function<void()>* backKeyHandler() const;

    mutable Transform m_transform;
    Shape m_shape;
    Vec2 m_anchor;
    Size m_size;
    Look m_look;
    mutable bool m_shapeChanged = false;
    bool m_running = false;
    int m_z = 0;
    std::vector<Node*> m_children;

    Engine& m_engine;
    Node* m_parent = nullptr;
    static inline std::uint64_t s_treeRevision = 0;
    bool m_updating = false;
    TouchRules m_touch;
    int m_tag = kNoTag;
    mutable int m_owners = 0;
    std::size_t m_poolIndex = 0;
    std::string m_name;
    std::shared_ptr<const void> m_life;
    std::unique_ptr<Attachments> m_attachments;
};

} // namespace engine
