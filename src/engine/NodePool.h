#pragma once

#include "engine/Node.h"

#include <memory>
#include <vector>

namespace engine {

/// Holds the memory of all nodes, so that none is freed while a callback may still be using it.
class NodePool {
public:
    void add(std::unique_ptr<Node> node);
    /// Marks a node that has lost its last owner.
    void suspect(Node& node) { m_suspects.emplace_back(&node); }
    /// Destroys the marked nodes that have found no new owner.
    void collect();
    /// Destroys every node, parents first, without any exit.
    void clear();

    std::size_t count() const { return m_nodes.size(); }

private:
    void destroy(Node& node);

    std::vector<std::unique_ptr<Node>> m_nodes;
    std::vector<Ref<Node>> m_suspects;
};

} // namespace engine
