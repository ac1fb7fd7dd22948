#pragma once

#include "base/Log.h"

#include <memory>

namespace engine {

class Node;
struct RunningAction;

/// The working part of an action. An `Action` holds a pristine one and each run plays its own clone, which can be
/// started again without allocating.
class Motion {
public:
    explicit Motion(double duration) : m_duration(duration > 0 ? duration : 0) {}
    virtual ~Motion() = default;

    double duration() const { return m_duration; }

    virtual std::unique_ptr<Motion> clone() const = 0;
    virtual void start(RunningAction& run) = 0;
    /// An easing may take `time` a little beyond either end.
    virtual void seek(RunningAction& run, double time) = 0;
    virtual void finish(RunningAction& run) = 0;

private:
    double m_duration;
};

struct RunningAction {
    Node& node; ///< Not to be touched by a run that was stopped in an earlier frame.
    const base::Log& log;
    std::unique_ptr<Motion> motion;
    double time = 0;
    bool started = false;
    bool stopped = false;
};

/// Frame times add up with rounding errors, which must not cost a whole frame.
constexpr bool hasReached(double time, double moment) {
    return time + 1e-5 >= moment;
}

} // namespace engine
