/*
 * Keeps nodes in memory until it is fit to destroy them. A node is marked when it is added and
 * again when its last owner lets go, and a later collect destroys the marked ones that still have
 * no owner. Each node stores its own index in the pool, so taking one out needs no search.
 */
#include "engine/NodePool.h"

#include "base/Failure.h"
#include "engine/Engine.h"

namespace engine {

void detail::throwDeadRef() {
    throw base::Failure("use of a node that is gone or was never there");
}

void detail::retain(const Node& node) {
    ++node.m_owners;
}

void detail::release(const Node& node) {
    if (--node.m_owners == 0) node.m_engine.nodes().suspect(const_cast<Node&>(node));
}

void NodePool::add(std::unique_ptr<Node> node) {
    node->m_poolIndex = m_nodes.size();
    suspect(*node);
    m_nodes.push_back(std::move(node));
}

void NodePool::collect() {
    while (!m_suspects.empty()) {
        // Null when the node was marked twice and is already gone.
        Node* node = m_suspects.back().get();
        m_suspects.pop_back();
        if (node && node->m_owners == 0) destroy(*node);
    }
}

void NodePool::clear() {
    for (const auto& node : m_nodes) node->m_running = false;
    while (!m_nodes.empty()) {
        Node* root = m_nodes.back().get();
        while (root->m_parent) root = root->m_parent;
        destroy(*root);
    }
    m_suspects.clear();
}

void NodePool::destroy(Node& node) {
    node.m_life.reset();
    // The last node takes over the freed slot, so its index must change before the swap; when the
    // node is itself the last, nothing moves.
    m_nodes.back()->m_poolIndex = node.m_poolIndex;
    std::swap(m_nodes[node.m_poolIndex], m_nodes.back());
    // The destructor runs once the pool is in order again, for it may release or make other nodes.
    const std::unique_ptr<Node> doomed = std::move(m_nodes.back());
    m_nodes.pop_back();
}

} // namespace engine
