#pragma once

#include "base/Connection.h"
#include "engine/Action.h"

#include <functional>
#include <memory>
#include <vector>

namespace base {
class Log;
}

namespace engine {

class Node;

/// Runs timers and actions on scaled time. A timer outlives scenes and ends with its connection, which its own
/// callback may drop. Whatever is started during a frame begins to count with the next one.
class Scheduler {
public:
    explicit Scheduler(base::Log& log) : m_log(log) {}

    /// First fires after one interval, and at most once a frame.
    base::Connection every(double interval, std::function<void()> callback);
    /// Fires once; a delay of 0 means the next frame.
    base::Connection after(double delay, std::function<void()> callback);
    /// Gets each frame's scaled time.
    base::Connection everyFrame(std::function<void(float dt)> callback);

    /// Multiplies the frame time of timers, actions and node updates.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

private:
    friend class Engine;
    friend class Node;
    struct Timer;

    base::Connection addTimer(double interval, bool repeats, std::function<void(float)> callback);
    ActionHandle start(Node& node, const Action& action);
    void beginFrame();
    void advance(float scaledDt);
    void advanceActions(std::size_t begin, std::size_t end, float dt);

    base::Log& m_log;
    float m_timeScale = 1;
    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::size_t m_timersDue = 0; // how many of them existed when the frame began
    std::size_t m_actionsDue = 0;
};

} // namespace engine
