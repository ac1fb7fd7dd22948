#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/Connection.h"

namespace core {
struct Context;
}
namespace city {
struct NewsBoard;
}

namespace inventory {

/// The stores' clocks between visits: when the mysterious store shuts, and when each other store renews its goods.
/// It tells the city whether the mysterious store is open and for how long, and which stores have new goods.
class TimingShop {
public:
    TimingShop(core::Context& context, city::NewsBoard& news);

    /// A list of the mysterious store has arrived; its time is when it shuts, 0 while it is shut.
    void setSecretTime(std::int64_t refreshMilliseconds);
    /// A list of another store has arrived.
    void setRedTime(int storeType, std::int64_t refreshMilliseconds);

    bool checkHasTiming() const;
    /// False for a store that has never been listed.
    bool checkRedTime(int storeType) const;
    /// Seconds until the first of the listed stores renews its goods; none when none of them will.
    std::optional<double> nextRefresh() const;
    /// Seconds until the mysterious store shuts; negative once it has.
    double left() const;
    std::int64_t secretTime() const { return m_secretTime; }

    /// Runs when the mysterious store shuts.
    std::function<void()> closed;

private:
    void updateTime_Close();
    void checkRedDots();
    void ReleaseAll();

    core::Context& m_context;
    city::NewsBoard& m_news;
    std::int64_t m_secretTime = 0; ///< In whole seconds of server time.
    std::map<int, double> m_redTime;
    base::Connection m_timeId;
    base::Connection m_redTick;
    base::Connection m_onLogout;
};

} // namespace inventory
