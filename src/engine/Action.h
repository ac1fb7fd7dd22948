#pragma once

#include <memory>

namespace engine {

class Motion;
struct RunningAction;

/// A change over time, as a value: build it with the functions of Actions.h and run it on any number of nodes.
class Action {
public:
    explicit Action(std::shared_ptr<const Motion> motion) : m_motion(std::move(motion)) {}

    /// In seconds; infinite when it repeats for ever.
    double duration() const;
    const Motion& motion() const { return *m_motion; }

private:
    std::shared_ptr<const Motion> m_motion;
};

/// Names one run of an action. Dropping the handle does not stop the run.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<RunningAction> run) : m_run(std::move(run)) {}

    bool isRunning() const;
    /// Leaves the node as it is now; harmless when the run is over.
    void stop();

private:
    std::weak_ptr<RunningAction> m_run;
};

} // namespace engine
