#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Connection.h"

namespace core {

struct Context;

struct TimeManagerEvent {
    std::string key;
    std::function<bool()> fun; ///< Called on each tick until it returns false.
    bool aoutDet = false;      ///< Keeps the key taken after the event has stopped, until it is deleted.
    bool isDo = true;
};

/// A stretch of every day, in seconds after local midnight.
struct DailyWindow {
    double time = 0;
    double duration = 0;
    std::function<void()> dofun;    ///< On a tick inside the window.
    std::function<void()> doEndfun; ///< On a tick outside it.
};

/// The one-second ticker, which runs from the end of a login to the logout. It follows the time scale.
class TimeManager {
public:
    explicit TimeManager(Context& context);

    void startSchedule();
    /// Also drops every event.
    void endSchedule();
    bool running() const { return m_ticks.connected(); }

    /// False when the key is taken; the event that has it stays.
    bool addEvent(TimeManagerEvent event);
    void deleteEvent(const std::string& key);

    /// A tick looks at these in order, up to the first that it lies in.
    std::vector<DailyWindow> timeConfig;

private:
    void doTimeEvent();
    void checkDailyWindows() const;

    Context& m_context;
    /// The device's offset from universal time, taken once.
    double m_offH = 0;
    std::map<std::string, std::shared_ptr<TimeManagerEvent>> m_eventTable;
    std::vector<std::weak_ptr<TimeManagerEvent>> m_due; ///< Of the tick that runs.
    base::Connection m_ticks;
    base::Connection m_onLogout;
};

} // namespace core
