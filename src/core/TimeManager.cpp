#include "core/TimeManager.h"

#include "base/Guarded.h"
#include "core/Context.h"

namespace core {

TimeManager::TimeManager(Context& context)
    : m_context(context), m_onLogout(context.session.loggedOut.connect([this] { endSchedule(); })) {}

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
        event->isDo = false;
        base::guarded(m_context.log, [&] { event->isDo = event->fun(); });
    }
    std::erase_if(m_eventTable, [](const auto& entry) { return !entry.second->isDo && !entry.second->aoutDet; });
    checkDailyWindows();
}

void TimeManager::checkDailyWindows() const {
    const double now = m_context.clock.localTimeOfDay();
    for (const DailyWindow& window : timeConfig) {
        if (window.time < now && now < window.time + window.duration) return window.dofun();
        window.doEndfun();
    }
}

} // namespace core
