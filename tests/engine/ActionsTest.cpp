/*
 * Runs actions on nodes and checks where they stand after chosen amounts of time, both in small
 * frames and in one very long frame. Values are read from the node itself, while callbacks leave
 * notes in a journal that shows which steps ran and in what order. Much of it concerns time left
 * over when a step ends inside a frame, which has to pass on to the next step.
 */
#include "engine/Actions.h"

#include "EngineTest.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using namespace testing;

class ActionsTest : public EngineTest {
protected:
    Ref<Sprite> node = scene->add<Sprite>();
};

TEST_F(ActionsTest, EachPassesItsMidpointAndEndsExactlyOnTarget) {
    struct Case {
        const char* name;
        std::function<Action(float)> make;
        std::function<float(const Sprite&)> read;
        // Value after half of a one-second action. `end` is the value after the whole second, and
        // also after the first frame of an action that lasts 0 s.
        float half;
        float end;
    };
    const auto x = [](const Sprite& s) { return s.position().x; };
    const auto scaleY = [](const Sprite& s) { return s.scale().y; };
    // Starting values are those set in the loop below: x 10, scale 2, opacity 100, the rest at
    // their defaults. So scaleBy 3 goes from 2 to 6 and passes 4. rotateTo 350 takes the short way
    // round from 0 and passes 355, while rotateBy 720 makes both turns. fadeIn starts from 0
    // whatever the opacity was, hence 128 rather than 178.
    const std::vector<Case> cases = {
        {"moveTo",
         [](float d) {
             // 0.1f has no exact binary form, so interpolating from 10 could miss it by a rounding
             // error; the final comparison is exact and demands the target itself.
             return act::moveTo(d, {0.1f, 0});
         },
         x, 5.05f, 0.1f},
        {"moveBy",
         [](float d) {
             return act::moveBy(d, {30, 0});
         },
         x, 25, 40},
        {"bezierTo",
         [](float d) {
             // At the middle the four points weigh 1, 3, 3 and 1 eighths: (10 + 270 + 270 + 10) /
             // 8 = 70.
             return act::bezierTo(d, {90, 0}, {90, 0}, {10, 0});
         },
         x, 70, 10},
        {"bezierBy",
         [](float d) {
             // The points are offsets from the start: (0 + 240 + 240 + 8) / 8 = 61, plus the
             // starting 10 gives 71.
             return act::bezierBy(d, {80, 0}, {80, 0}, {8, 0});
         },
         x, 71, 18},
        {"scaleTo", [](float d) { return act::scaleTo(d, 5, -1); }, scaleY, 0.5f, -1},
        {"scaleBy", [](float d) { return act::scaleBy(d, 3); }, scaleY, 4, 6},
        {"rotateTo", [](float d) { return act::rotateTo(d, 350); }, &Sprite::rotation, 355, 350},
        {"rotateBy", [](float d) { return act::rotateBy(d, 720); }, &Sprite::rotation, 360, 720},
        {"skewTo", [](float d) { return act::skewTo(d, 20, 0); }, [](auto& s) { return s.skew().x; }, 10, 20},
        {"flip", [](float d) { return act::flip(d, 240, 360); }, [](auto& s) { return s.transform().a; }, 1, 2},
        {"fadeTo", [](float d) { return act::fadeTo(d, 0); }, &Sprite::opacity, 50, 0},
        {"fadeIn", [](float d) { return act::fadeIn(d); }, &Sprite::opacity, 128, 255},
        {"tintTo",
         [](float d) {
             return act::tintTo(d, {55, 0, 0});
         },
         [](auto& s) { return s.tint().r; }, 155, 55},
        {"percent", [](float d) { return act::percentFromTo(d, 20, 60); }, &Sprite::percent, 40, 60},
    };
    for (const Case& each : cases) {
        // A duration of 0 must reach the end in the first frame, without dividing by the duration.
        for (const float duration : {0.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{} over {} s", each.name, duration));
            const auto sprite = scene->add<Sprite>();
            sprite->setX(10);
            sprite->setScale(2);
            sprite->setOpacity(100);
            sprite->run(each.make(duration));
            engine.tick(0.5f);
            EXPECT_NEAR(each.read(*sprite), duration > 0 ? each.half : each.end, 0.001f);
            play(0.5f);
            EXPECT_EQ(each.read(*sprite), each.end);
            EXPECT_FALSE(sprite->hasActions());
        }
    }
}

TEST_F(ActionsTest, RunSideBySideAndStopSingly) {
    ActionHandle rise = node->run(act::moveBy(1, {0, 100}));
    node->run(act::moveBy(1, {100, 0}));
    play(0.5f);
    // Half of the rise is done, so y stays at 50 while the sideways move goes on to 100. Both add
    // to the position instead of overwriting each other.
    rise.stop();
    play(0.5f);
    EXPECT_THAT(node->position(), IsAt(Vec2{100, 50}));
}

TEST_F(ActionsTest, CompositionGivesTheSameAtAnyFrameRate) {
    const Action step = act::sequence(act::moveBy(0.1f, {10, 0}), act::call(note("step")));
    // Three steps end at 0.3 s with x at 30, but the parallel lasts until the wait at 0.5 s. The
    // repeat of 0 takes no time, so the upward move has had 0.5 s when one second is over, hence y
    // 50.
    const Action all = act::sequence(act::parallel(act::repeat(step, 3), act::after(0.5f, note("wait"))),
                                     act::repeat(step, 0), act::moveBy(1, {0, 100}), act::call(note("done")));
    // One frame spans all the steps at once, and sevenths of a second do not fall on the step
    // boundaries.
    for (const int frames : {1, 7, 60}) {
        node->setPosition(0, 0);
        // The same action is run in each round, so a run must not leave its progress behind in
        // `all`.
        node->run(all);
        for (int frame = 0; frame < frames; ++frame) engine.tick(1.f / frames);
        EXPECT_THAT(node->position(), IsAt(Vec2{30, 50}));
        engine.tick(130);
        EXPECT_THAT(takeJournal(), ElementsAre("step", "step", "step", "wait", "done"));
    }
}

TEST_F(ActionsTest, ForeverCarriesTheRemainderAndSurvivesZeroDuration) {
    node->run(act::forever(act::moveBy(0.4f, {4, 0})));
    // A pass without length would repeat endlessly within a frame, so it runs once a frame: two
    // ticks, two notes. The move above covers 10 a second, which makes 1310 after 131 s.
    node->run(act::forever(act::call(note("pass"))));
    engine.tick(1);
    engine.tick(130);
    EXPECT_THAT(node->position(), IsAt(Vec2{1310, 0}));
    EXPECT_THAT(journal, SizeIs(2));
}

TEST_F(ActionsTest, RemovalInAStepLetsOnlyTheInstantStepsAfterItHappen) {
    // The node goes at 0.1 s, inside the first long frame. "next" needs no time and still runs;
    // "later" needs more time, and "other" would be due at 0.2 s, so neither happens, nor does a
    // second pass.
    node->run(act::forever(
        act::sequence(act::delay(0.1f), act::removeSelf(), act::call(note("next")), act::after(0.1f, note("later")))));
    node->run(act::after(0.2f, note("other")));
    engine.tick(1);
    engine.tick(1);
    EXPECT_FALSE(node);
    EXPECT_THAT(journal, ElementsAre("next"));
}

TEST_F(ActionsTest, WaitUntilTheirNodeIsRunning) {
    // The strong reference holds the node while it has no parent. The two seconds played before it
    // joins the scene must not count, or the one-second move would already be over.
    const Strong<Node> detached = engine.make<Node>();
    detached->run(act::moveTo(1, {100, 0}));
    play(2);
    scene->addChild(detached);
    play(0.5f);
    EXPECT_THAT(detached->position(), IsAt(Vec2{50, 0}));
}

TEST_F(ActionsTest, FadeStartedInAFrameDoesNotFlash) {
    // The fade starts from a timer inside the tick. Opacity must be 0 in that very frame, neither
    // still full nor half faded in by the 0.5 s of the tick.
    const auto timer = engine.scheduler().after(0, [&] { node->run(act::fadeIn(1)); });
    engine.tick(0.5f);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionsTest, BlinkRestoresVisibility) {
    // Each blink takes 0.5 s, hidden for the first half and shown for the second. Samples at 0.2,
    // 0.4, 0.6 and 0.8 s fall in these quarters in turn, and the last falls on the end, where the
    // node must be visible.
    node->run(act::blink(1, 2));
    std::vector<bool> seen;
    for (int step = 0; step < 5; ++step) {
        engine.tick(0.2f);
        seen.push_back(node->isVisible());
    }
    EXPECT_THAT(seen, ElementsAre(false, true, false, true, true));
}

TEST_F(ActionsTest, EasingsShapeTheWayAndMayOvershoot) {
    // Easing, time and expected x on the way from 0 to 100. in(2) squares the time, so 0.5 gives
    // 25; out(2) takes the root, so 0.25 gives 50. The back and elastic ones leave the range,
    // below 0 or above 100.
    const std::vector<std::tuple<Easing, float, float>> cases = {
        {ease::in(2), 0.5f, 25},
        {ease::out(2), 0.25f, 50},
        {ease::inOut(2), 0.75f, 87.5f},
        {ease::sineOut(), 1 / 3.f, 50},
        {ease::backIn(), 0.5f, -8.77f},
        {ease::backOut(), 0.5f, 108.77f},
        {ease::elasticOut(), 0.15f, 135.36f},
    };
    for (const auto& [easing, time, expected] : cases) {
        node->setPosition(0, 0);
        // The easing wraps the whole parallel, so its parts are given times before the start or
        // past the end. The move has to follow them outside its range, also beside a part that is
        // much shorter.
        node->run(act::eased(act::parallel(act::moveTo(1, {100, 0}), act::delay(0.1f)), easing));
        engine.tick(time);
        EXPECT_NEAR(node->position().x, expected, 0.01f);
        engine.tick(1);
        EXPECT_EQ(node->position().x, 100);
    }
}

} // namespace
} // namespace engine
