#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Connection.h"

namespace base {

/// Tells subscribers that something happened, in the order of their subscription.
/// A subscriber may connect, disconnect, raise the signal again or destroy it; one connected meanwhile is not called.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(std::function<void(Args...)> callback) {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->active; });
        return Connection(m_slots.emplace_back(std::make_shared<Slot>(Slot{{}, std::move(callback)})));
    }

    void operator()(Args... args) const {
        const auto slots = m_slots;
        for (const auto& slot : slots) {
            if (slot->active) slot->callback(args...);
        }
    }

private:
    struct Slot : Connection::Link {
        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace base
