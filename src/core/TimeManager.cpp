#include "core/TimeManager.h"

#include <cmath>

#include "base/Guarded.h"
#include "core/Context.h"
#include "platform/WallClock.h"

namespace core {

namespace {

constexpr double kSecondsPerDay = 24 * 3600;

/// The local time of day at the epoch's instant 0.
double offsetOfDay(const platform::WallClock& clock) {
    const double offset = static_cast<double>(clock.utcOffset(platform::WallClock::Time{}).count());
    return offset - std::floor(offset / kSecondsPerDay) * kSecondsPerDay;
}

} // namespace

TimeManager::TimeManager(Context& context)
    : m_context(context),
      m_offH(offsetOfDay(context.platform.clock)),
      m_onLogout(context.session.loggedOut.connect([this] { endSchedule(); })) {}

void TimeManager::startSchedule() {
    m_ticks = m_context.engine.scheduler().every(1, [this] { doTimeEvent(); });
}

void TimeManager::endSchedule() {
    m_ticks.disconnect();
    m_eventTable.clear();
}

bool TimeManager::addEvent(TimeManagerEvent event) {
    const auto added = std::make_shared<TimeManagerEvent>(std::move(event));
    return m_eventTable.emplace(added->key, added).second;
}

void TimeManager::deleteEvent(const std::string& key) {
    m_eventTable.erase(key);
}

void TimeManager::doTimeEvent() {
    // An event may add and delete events, itself among them. The list keeps its room from tick to tick.
    std::vector<std::weak_ptr<TimeManagerEvent>>& due = m_due;
    due.clear();
    for (const auto& [key, event] : m_eventTable) due.push_back(event);
    for (const auto& handle : due) {
        const auto event = handle.lock();
        if (!event || !event->isDo) continue;
        // Each event answers for itself: one that fails stays due, and the others still run.
        base::guarded(m_context.log, [&] { event->isDo = event->fun(); });
    }
    std::erase_if(m_eventTable, [](const auto& entry) { return !entry.second->isDo && !entry.second->aoutDet; });
    checkDailyWindows();
}

void TimeManager::checkDailyWindows() const {
    const double local = m_context.clock.serverTime() + m_offH;
    const double now = local - std::floor(local / kSecondsPerDay) * kSecondsPerDay;
    for (const DailyWindow& window : timeConfig) {
        if (window.time < now && now < window.time + window.duration) return window.dofun();
        window.doEndfun();
    }
}

} // namespace core
