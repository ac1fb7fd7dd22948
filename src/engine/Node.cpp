/*
 * Keeps the tree, its running state and its drawing order consistent while hooks are free to
 * change the tree in mid-walk. Children are plain pointers sorted by `m_z`; a parent holds them
 * through `detail::retain` and `detail::release`, while the nodes themselves belong to the pool.
 * Adding links a child before entering it, and removing exits it before unlinking it. Enter and
 * exit therefore walk copies of the child list and check parent and running state again before
 * each step.
 */
#include "engine/Node.h"

#include "base/Failure.h"
#include "base/Guarded.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/NodePool.h"

#include <list>
#include <utility>

namespace engine {

/// What only a few nodes have.
struct Node::Attachments {
    using Hooks = std::list<std::function<void()>>; // a hook may add hooks

    Hooks enterHooks;
    Hooks exitHooks;
    std::function<void()> backKeyHandler;
    std::vector<base::Connection> connections;
    std::vector<ActionHandle> actions;
    base::Connection updates;
};

namespace {

/// Stops early when a hook undoes the enter or the exit that is being announced.
void fire(const Node& node, const std::list<std::function<void()>>& hooks, bool whileRunning) {
    auto hook = hooks.begin();
    // The count is taken beforehand, so a hook added by a hook waits for the next time.
    for (auto left = hooks.size(); left > 0 && node.isRunning() == whileRunning; --left) {
        base::guarded(node.engine().log(), *hook++);
    }
}

} // namespace

Node::Node(Engine& engine) : m_engine(engine), m_life(std::make_shared<char>()) {}

// Reads `transform()` instead of the member because `m_shapeChanged` starts out false here: a
// pending change of shape would otherwise be lost. Parent, running state and attachments start
// empty.
Node::Node(const Node& other)
    : m_transform(other.transform()),
      m_shape(other.m_shape),
      m_anchor(other.m_anchor),
      m_size(other.m_size),
      m_look(other.m_look),
      m_z(other.m_z),
      m_engine(other.m_engine),
      m_updating(other.m_updating),
      m_touch(other.m_touch),
      m_tag(other.m_tag),
      m_name(other.m_name),
      m_life(std::make_shared<char>()) {
    m_look.drawScale = 1; // it belongs to a touch in progress
}

Node::~Node() {
    // Handles expire first, before stopping actions or releasing children can lead back to this
    // node.
    m_life.reset();
    stopAllActions();
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        detail::release(*child);
    }
}

void Node::addToPool(Engine& engine, std::unique_ptr<Node> node) {
    engine.nodes().add(std::move(node));
}

std::unique_ptr<Node> Node::copy() const {
    return std::unique_ptr<Node>(new Node(*this));
}

Ref<Node> Node::clone() const {
    const Ref<Node> twin = adopt(m_engine, copy());
    const Node& made = *twin;
    // A class without its own `copy` inherits its base's and would yield a twin of the base class.
    if (typeid(made) != typeid(*this)) throw base::Failure(std::string("cannot clone a ") + typeid(*this).name());
    for (const Node* child : m_children) twin->addChild(child->clone());
    return twin;
}

void Node::addChild(const Ref<Node>& child) {
    if (child) addChild(child, child->m_z);
}

void Node::addChild(const Ref<Node>& child, int z) {
    if (!child) return;
    if (isWithin(*child)) throw base::Failure("a node cannot be added below itself");
    child->removeFromParent();
    // An exit hook may have put the child elsewhere during the removal, and a running node without
    // a parent cannot be taken either.
    if (child->m_parent || child->m_running) throw base::Failure("the node is in use elsewhere");
    child->m_z = z;
    child->m_parent = this;
    ++s_treeRevision;
    detail::retain(*child);
    insertChild(*child);
    if (m_running) child->enter();
}

void Node::insertChild(Node& child) {
    // The upper bound places the child after siblings of equal z: a new 0 among 0, 0, 1 lands at
    // index 2.
    m_children.insert(std::ranges::upper_bound(m_children, child.m_z, {}, &Node::m_z), &child);
}

void Node::setZ(int z) {
    m_z = z;
    ++s_treeRevision;
    if (!m_parent) return;
    // Taken out and inserted again even when z is unchanged, which brings the node to the top of
    // its equals.
    std::erase(m_parent->m_children, this);
    m_parent->insertChild(*this);
}

void Node::removeFromParent() {
    Node* const parent = m_parent;
    if (!parent) return;
    exit();
    if (m_parent != parent || m_running) return; // an exit hook has already removed or moved it
    dropActions();
    auto& siblings = parent->m_children;
    // For the last of three siblings `base()` is index 3, hence the step back to 2.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    m_parent = nullptr;
    ++s_treeRevision;
    // Gives back the hold that `addChild` took, so it comes after the last use of the members.
    detail::release(*this);
}

void Node::removeAllChildren() {
    const std::vector<Node*> leaving = m_children;
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) {
        if ((*child)->m_parent == this) (*child)->removeFromParent();
    }
}

void Node::enter() {
    if (m_running) return;
    // Set before any hook runs, so that a nested call returns at once and children added by a hook
    // enter by themselves.
    m_running = true;
    syncUpdating();
    base::guarded(m_engine.log(), [this] { entered(); });
    if (m_attachments) fire(*this, m_attachments->enterHooks, true);
    for (Node* child : std::vector(m_children)) {
        if (m_running && child->m_parent == this) child->enter();
    }
}

void Node::exit() {
    if (!m_running) return;
    m_running = false;
    m_engine.input().forget(*this);
    for (Node* child : std::vector(m_children)) {
        if (!m_running && child->m_parent == this) child->exit();
    }
    // `m_updating` keeps its value, so the next enter subscribes again.
    syncUpdating();
    base::guarded(m_engine.log(), [this] { exited(); });
    if (!m_attachments) return;
    fire(*this, m_attachments->exitHooks, false);
    // A hook may have brought the node back into the scene; what it keeps for that new run must
    // survive.
    if (!m_running) m_attachments->connections.clear();
}

Node::Attachments& Node::attachments() {
    if (!m_attachments) m_attachments = std::make_unique<Attachments>();
    return *m_attachments;
}

void Node::onEnter(std::function<void()> hook) {
    attachments().enterHooks.push_back(std::move(hook));
}

void Node::onExit(std::function<void()> hook) {
    attachments().exitHooks.push_back(std::move(hook));
}

void Node::keep(base::Connection connection) {
    auto& connections = attachments().connections;
    // Ended connections are weeded out here, or a node that stays in the scene would pile them up.
    std::erase_if(connections, [](const base::Connection& kept) { return !kept.connected(); });
    connections.push_back(std::move(connection));
}

void Node::onBackKey(std::function<void()> handler) {
    attachments().backKeyHandler = std::move(handler);
}

const std::function<void()>* Node::backKeyHandler() const {
    const bool listens = m_touch.backKeyEnabled && m_attachments && m_attachments->backKeyHandler;
    return listens ? &m_attachments->backKeyHandler : nullptr;
}

void Node::setUpdating(bool updating) {
    m_updating = updating;
    syncUpdating();
}

void Node::syncUpdating() {
    if (!m_updating || !m_running) {
        if (m_attachments) m_attachments->updates.disconnect();
    } else if (!attachments().updates.connected()) {
        m_attachments->updates = m_engine.scheduler().everyFrame([this](float dt) { update(dt); });
    }
}

ActionHandle Node::run(const Action& action) {
    auto& actions = attachments().actions;
    std::erase_if(actions, [](const ActionHandle& handle) { return !handle.isRunning(); });
    return actions.emplace_back(m_engine.scheduler().start(*this, action));
}

void Node::stopAllActions() {
    if (!m_attachments) return;
    for (ActionHandle& action : m_attachments->actions) action.stop();
    m_attachments->actions.clear();
}

void Node::dropActions() {
    // Exit alone leaves actions waiting; removal ends them throughout the subtree.
    stopAllActions();
    for (Node* child : m_children) child->dropActions();
}

bool Node::hasActions() const {
    return m_attachments && std::ranges::any_of(m_attachments->actions, &ActionHandle::isRunning);
}

void Node::setSize(Size size) {
    // The new size is stored before `resized` runs, and setting an equal size does not call it.
    if (std::exchange(m_size, size) != size) resized();
}

} // namespace engine
