/*
 * Runs the engine with a window on SDL's off-screen video driver. Input is queued as SDL events
 * before `run()` starts, and the loop ends on a quit event or on `quit()`. What arrived is then
 * read from the collected touches, the journal, the screen size or the elapsed time.
 */
#include "EngineTest.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Sdl.h"
#include "engine/TouchLayer.h"

#include <SDL.h>

namespace engine {
namespace {

using namespace testing;

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // SDL picks its drivers when the subsystems start, so both hints must be set before the
        // window opens.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        engine.openWindow("test", {668, 320}); // half size, with bars of 50 pixels
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushButton(Uint32 type, int x, int y) {
        push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
};

TEST_F(WindowTest, LoopPassesOnMouseAndKeysUntilTheWindowCloses) {
    std::vector<Touch> touches;
    scene->add<TouchLayer>()->onEnded = [&](const Touch& touch) { touches.push_back(touch); };
    scene->onBackKey(note("back"));
    pushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushButton(SDL_MOUSEBUTTONUP, 10, 20);
    // The 50-pixel bar and the half scale give x = (150 - 50) * 2 = 200 and, counted from the
    // bottom, y = (320 - 20) * 2 = 600. The earlier press at x = 10 falls on the bar and yields no
    // touch.
    pushButton(SDL_MOUSEBUTTONDOWN, 150, 20);
    pushButton(SDL_MOUSEBUTTONUP, 50, 320);
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.type = SDL_QUIT});
    engine.run();
    EXPECT_THAT(touches, ElementsAre(AllOf(Field(&Touch::start, Vec2{200, 600}), Field(&Touch::point, Vec2{0, 0}))));
    EXPECT_THAT(journal, ElementsAre("back"));
}

TEST_F(WindowTest, AWindowLargerThanTheDisplayShrinksToItsUsableAreaAndTheSceneTakesItsShape) {
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    ASSERT_LT(usable.w, 1136) << "the off-screen display is narrower than the game";
    ASSERT_GE(usable.h, 640);
    engine.openWindow("test");
    EXPECT_EQ(engine.screenSize(), (Size{static_cast<float>(usable.w), 640}));
}

TEST_F(WindowTest, LoopRunsNoFasterThanSixtyFramesASecond) {
    int frames = 0;
    const auto count = engine.frameBegan.connect([&](float) {
        // Thirteen frames span twelve intervals of 1/60 s, that is 0.2 s; the check leaves a
        // millisecond of slack.
        if (++frames == 13) engine.quit();
    });
    engine.run();
    EXPECT_GE(engine.elapsed(), 0.199);
}

TEST(VideoDriverTest, NoDriverHasANameUntilVideoStarts) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(sdl::videoDriverIs("wayland"));
    const Display display;
    EXPECT_TRUE(sdl::videoDriverIs("offscreen"));
    EXPECT_FALSE(sdl::videoDriverIs("wayland"));
}

} // namespace
} // namespace engine
