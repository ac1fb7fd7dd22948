#pragma once

#include <memory>
#include <utility>

namespace base {

/// Keeps a subscription or a timer alive: it ends when its Connection is destroyed, replaced or disconnected.
/// Either side may go first.
class [[nodiscard]] Connection {
public:
    /// What a Connection shares with the list that holds its callback. The list skips and drops inactive links.
    struct Link {
        bool active = true;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : m_link(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            m_link = std::move(other.m_link);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    /// Safe from inside the callback itself.
    void disconnect() {
        if (const auto link = std::exchange(m_link, {}).lock()) link->active = false;
    }

    bool connected() const {
        const auto link = m_link.lock();
        return link && link->active;
    }

private:
    std::weak_ptr<Link> m_link;
};

} // namespace base
