/*
 * Builds actions out of other actions: one after another, side by side, repeated, or with their
 * time bent by an easing. Each composite holds clones of its inner motions as tracks. Its start
 * only rewinds them; a track starts its motion when time first reaches it and, once finished,
 * refuses further play until it is rewound. A group finishes by a seek to infinite time.
 */
#include "engine/Actions.h"
#include "engine/Motion.h"

#include <limits>
#include <utility>

namespace engine::act {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

/// A motion inside another, which is started when it is first played and finished only once.
class Track {
public:
    Track(const Action& action) : m_motion(action.motion().clone()) {}
    // The flags are not copied, so a copy begins as a motion not yet started.
    Track(const Track& other) : m_motion(other.m_motion->clone()) {}

    double duration() const { return m_motion->duration(); }
    void rewind() { m_started = m_finished = false; }

    /// Returns whether the motion is over.
    bool play(RunningAction& run, double time) {
        if (hasReached(time, duration())) return finish(run);
        seek(run, time);
        return false;
    }

    /// Never finishes the motion, so that an easing can overshoot.
    void seek(RunningAction& run, double time) {
        if (prepare(run)) m_motion->seek(run, time);
    }

    bool finish(RunningAction& run) {
        if (prepare(run)) {
            // Set first, so that a call coming back here from within the motion's finish does
            // nothing.
            m_finished = true;
            m_motion->finish(run);
        }
        return m_finished;
    }

private:
    bool prepare(RunningAction& run) {
        // A stop holds back timed motions only: those of zero duration still start and finish.
        if (m_finished || (run.stopped && duration() > 0)) return false;
        if (!std::exchange(m_started, true)) m_motion->start(run);
        return true;
    }

    std::unique_ptr<Motion> m_motion;
    bool m_started = false;
    bool m_finished = false;
};

template <class Self>
class Group : public Motion {
public:
    Group(double duration, const std::vector<Action>& actions)
        : Motion(duration), m_tracks(actions.begin(), actions.end()) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }

    void start(RunningAction&) override {
        for (Track& track : m_tracks) track.rewind();
    }

    void finish(RunningAction& run) override { seek(run, kForever); }

protected:
    std::vector<Track> m_tracks;
};

class Sequence final : public Group<Sequence> {
public:
    using Group::Group;

    void seek(RunningAction& run, double time) override {
        for (Track& step : m_tracks) {
            // With steps of 1 and 2 seconds, time 1.5 finishes the first and plays the second at
            // 0.5. Steps already over answer true again; one still running or held back by a stop
            // ends the walk.
            if (!step.play(run, time)) return;
            time -= step.duration();
        }
    }
};

class Parallel final : public Group<Parallel> {
public:
    using Group::Group;

    void seek(RunningAction& run, double time) override {
        for (Track& track : m_tracks) {
            // A track as long as the whole is only sought, which lets an easing around the group
            // carry it past its end; a shorter one finishes at its own end.
            if (time != kForever && track.duration() == duration()) {
                track.seek(run, time);
            } else {
                track.play(run, time);
            }
        }
    }
};

class Repeat final : public Motion {
public:
    // Endless repeats are a separate case because a zero duration times infinity is not a number.
    Repeat(const Action& action, double times)
        : Motion(times == kForever ? kForever : action.duration() * times), m_pass(action), m_times(times) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Repeat>(*this); }
    void finish(RunningAction& run) override { seek(run, kForever); }

    void start(RunningAction&) override {
        m_pass.rewind();
        m_passes = 0;
        m_passStart = 0;
    }

    void seek(RunningAction& run, double time) override {
        // With passes of 2 seconds, time 5 finishes two and plays the third at 5 - 4 = 1. A stop
        // raised during a pass prevents the next one.
        while (m_passes < m_times && !run.stopped && m_pass.play(run, time - m_passStart)) {
            m_pass.rewind();
            m_passStart += m_pass.duration();
            ++m_passes;
            // Such a pass is over at once each time, so the loop would not end.
            if (m_times == kForever && m_pass.duration() == 0) return; // once a frame
        }
    }

private:
    Track m_pass;
    double m_times;
    double m_passes = 0;
    double m_passStart = 0;
};

class Eased final : public Motion {
public:
    Eased(const Action& action, Easing easing)
        : Motion(action.duration()), m_inner(action), m_easing(std::move(easing)) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Eased>(*this); }
    void start(RunningAction&) override { m_inner.rewind(); }
    void finish(RunningAction& run) override { m_inner.finish(run); }

    void seek(RunningAction& run, double time) override {
        // Only the easing's input is clamped; its result may leave 0..1. Squaring the progress
        // puts second 0.5 of 2 at 0.25 * 0.25 * 2 = 0.125.
        m_inner.seek(run, m_easing(static_cast<float>(std::clamp(time / duration(), 0.0, 1.0))) * duration());
    }

private:
    Track m_inner;
    Easing m_easing;
};

} // namespace

Action sequence(std::vector<Action> steps) {
    double total = 0;
    for (const Action& step : steps) total += step.duration();
    return Action(std::make_shared<Sequence>(total, steps));
}

Action parallel(std::vector<Action> actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action.duration());
    return Action(std::make_shared<Parallel>(longest, actions));
}

Action repeat(Action action, int times) {
    return Action(std::make_shared<Repeat>(action, times));
}

Action forever(Action action) {
    return Action(std::make_shared<Repeat>(action, kForever));
}

Action eased(Action action, Easing easing) {
    // Eased::seek divides by the duration and multiplies by it, which gives no usable time for
    // zero or infinity.
    if (action.duration() == 0 || action.duration() == kForever) return action;
    return Action(std::make_shared<Eased>(action, std::move(easing)));
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace engine::act
