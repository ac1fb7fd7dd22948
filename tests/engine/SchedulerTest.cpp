/*
 * Checks timers, actions and frame callbacks against hand-fed frame times, including very long
 * frames, scaled time and callbacks that throw.
 */
#include "EngineTest.h"
#include "base/Failure.h"
#include "engine/Actions.h"

namespace engine {
namespace {

using namespace testing;
using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, IntervalTimerKeepsItsBeatAcrossScenesAndMayCancelItself) {
    int beats = 0;
    // Declared ahead of its callback, which refers to it in order to disconnect.
    base::Connection timer;
    timer = engine.scheduler().every(0.11, [&] {
        if (++beats == 100) timer.disconnect();
    });
    play(0.1f);
    EXPECT_EQ(beats, 0);
    engine.replaceScene(engine.make<Scene>());
    play(10.4f);
    // 10.5 seconds have passed and 95 * 0.11 = 10.45, so lateness within a frame must not add up.
    EXPECT_EQ(beats, 95);
    play(5);
    EXPECT_EQ(beats, 100);
}

TEST_F(SchedulerTest, TimeScaleSpeedsUpAllButTheRealClock) {
    const auto timer = engine.scheduler().after(1, note("timer"));
    scene->run(act::after(1, note("action")));
    float polled = 0;
    const auto poll = engine.frameBegan.connect([&](float dt) { polled += dt; });
    engine.scheduler().setTimeScale(2);
    engine.tick(0.5f);
    // Half a second at double speed is one second for timers and actions, while frameBegan and
    // elapsed still count 0.5.
    EXPECT_THAT(journal, ElementsAre("timer", "action"));
    EXPECT_EQ(polled, 0.5f);
    EXPECT_EQ(engine.elapsed(), 0.5);
}

TEST_F(SchedulerTest, LongFrameIsNotClampedAndSparesWhatItStarts) {
    float seen = 0;
    const auto frames = engine.scheduler().everyFrame([&](float dt) { seen = dt; });
    const auto beat = engine.scheduler().every(1, note("beat"));
    // Runs before the timers and actions of the same frame, so what it starts must not be charged
    // with that frame's 130 seconds.
    const auto poll = engine.frameBegan.connect([&](float) {
        scene->keep(engine.scheduler().after(10, note("time-out")));
        scene->run(act::after(10, note("action")));
    });
    engine.tick(130);
    EXPECT_EQ(seen, 130);
    // One beat for the whole long frame, not one for each second in it.
    EXPECT_THAT(journal, ElementsAre("beat"));
}

TEST_F(SchedulerTest, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    const auto fail = [] { throw base::Failure("oops"); };
    const auto broken = engine.scheduler().after(0, fail);
    const auto sound = engine.scheduler().after(0, note("timer"));
    scene->run(act::sequence(act::call(fail), act::call(note("next step"))));
    play(1);
    // One error comes from the timer and one from the action, and the sequence still goes on to
    // its next step.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("oops"), HasSubstr("oops")));
    EXPECT_THAT(journal, ElementsAre("timer", "next step"));
}

} // namespace
} // namespace engine
