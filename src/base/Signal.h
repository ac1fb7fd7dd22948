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
        // A delivery under way holds the old list, so raising a signal needs no copy.
        auto slots = std::make_shared<Slots>(m_slots ? *m_slots : Slots());
        std::erase_if(*slots, [](const auto& slot) { return !slot->active; });
        slots->push_back(std::make_shared<Slot>(Slot{{}, std::move(callback)}));
        m_slots = slots;
        return Connection(slots->back());
    }

    void operator()(Args... args) const {
        const auto slots = m_slots;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->active) slot->callback(args...);
        }
    }

private:
    struct Slot : Connection::Link {
        std::function<void(Args...)> callback;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> m_slots;
};

} // namespace base
