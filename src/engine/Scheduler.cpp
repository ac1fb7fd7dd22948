/*
 * Runs timers and actions once a frame. The counts taken as the frame begins separate what was
 * already there from what callbacks add meanwhile, so beginFrame must come before advance. Timers
 * go first, then the older actions, then the new ones with no time passed. Ended entries are
 * erased only after all that, which keeps the indices and counts valid during callbacks.
 */
#include "engine/Scheduler.h"

#include "base/Guarded.h"
#include "engine/Motion.h"
#include "engine/Node.h"

#include <utility>

namespace engine {

struct Scheduler::Timer : base::Connection::Link {
    double interval = 0;
    bool repeats = false;
    std::function<void(float)> callback;
    double waited = 0;

    // With an interval of 1 and frames of 0.4 the wait grows to 1.2, the timer fires, and 0.2
    // carries over. Raising the wait to at least the interval gives a remainder of 0 if it was
    // accepted slightly short; otherwise nearly a whole interval would remain and the timer would
    // fire again at once.
    bool fallsDue(float dt) {
        waited += dt;
        if (!hasReached(waited, interval)) return false;
        // The remainder keeps the beat; the beats that a long frame skipped are not made up for.
        waited = interval > 0 ? std::fmod(std::max(waited, interval), interval) : 0;
        // A timer that fires once is already inactive while its callback runs.
        active = repeats;
        return true;
    }
};

base::Connection Scheduler::every(double interval, std::function<void()> callback) {
    return addTimer(interval, true, [callback = std::move(callback)](float) { callback(); });
}

base::Connection Scheduler::after(double delay, std::function<void()> callback) {
    return addTimer(delay, false, [callback = std::move(callback)](float) { callback(); });
}

base::Connection Scheduler::everyFrame(std::function<void(float)> callback) {
    return addTimer(0, true, std::move(callback));
}

base::Connection Scheduler::addTimer(double interval, bool repeats, std::function<void(float)> callback) {
    m_timers.push_back(std::make_shared<Timer>(Timer{{}, interval, repeats, std::move(callback)}));
    return base::Connection(m_timers.back());
}

ActionHandle Scheduler::start(Node& node, const Action& action) {
    // Each run gets its own clone of the motion, so runs of one action share no progress.
    m_actions.push_back(std::make_shared<RunningAction>(RunningAction{node, m_log, action.motion().clone()}));
    return ActionHandle(m_actions.back());
}

void Scheduler::beginFrame() {
    m_timersDue = m_timers.size();
    m_actionsDue = m_actions.size();
}

void Scheduler::advance(float scaledDt) {
    for (std::size_t i = 0; i < m_timersDue; ++i) {
        // The reference holds even if the callback adds timers: the vector may move its pointers,
        // but not the timers they point to.
        Timer& timer = *m_timers[i];
        if (timer.active && timer.fallsDue(scaledDt)) base::guarded(m_log, timer.callback, scaledDt);
    }
    advanceActions(0, m_actionsDue, scaledDt);
    // New actions take their first pose before the frame is drawn, or a fade-in would begin with a flash.
    advanceActions(m_actionsDue, m_actions.size(), 0);

    std::erase_if(m_timers, [](const auto& timer) { return !timer->active; });
    std::erase_if(m_actions, [](const auto& run) { return run->stopped; });
}

void Scheduler::advanceActions(std::size_t begin, std::size_t end, float dt) {
    for (std::size_t i = begin; i < end; ++i) {
        RunningAction& run = *m_actions[i];
        // While its node is not running, an action keeps its time and stays in the list.
        if (run.stopped || !run.node.isRunning()) continue;
        // The motion starts on the first advance rather than when the action is handed over, so it
        // meets the node as it is by then.
        if (!std::exchange(run.started, true)) run.motion->start(run);
        run.time += dt;
        if (hasReached(run.time, run.motion->duration())) {
            run.motion->finish(run);
            run.stopped = true;
        } else {
            run.motion->seek(run, run.time);
        }
    }
}

} // namespace engine
