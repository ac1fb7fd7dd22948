/*
 * Pushes the SDL events of an input method and a keyboard into a real window loop and checks how a
 * one-line field and a text area take them: where the caret rectangle goes, when a composition is
 * dropped, kept or replaced, and which keys act meanwhile. A test hands run a list of steps; a
 * step taps or pushes events, and what the events did is checked in a later step or after the
 * loop. A composition appears in shownText but stays out of text until something commits it.
 */
#include "engine/InputMethod.h"
#include "gui/GuiTest.h"

#include <SDL.h>

#include <cstring>

using namespace testing;

namespace gui {
namespace {

/// A real window, fed with the events that the input method sends through SDL.
class InputMethodTest : public GuiTest {
protected:
    // SDL reads the driver hints when its subsystems start, so they are set before openWindow, and
    // the override priority puts them above environment variables. The layout is already open by
    // then, because member initialisers run ahead of this body.
    InputMethodTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        engine.openWindow("test", {960, 640});
    }

    /// Runs the window's loop a step a frame: what a step sends reaches the game before the next step.
    void run(std::vector<std::function<void()>> steps) {
        std::size_t next = 0;
        const auto stepping = engine.frameBegan.connect([&](float) {
            // The frame after the last step quits the loop, so events pushed by that last step are
            // still delivered before run returns.
            if (next < steps.size()) return steps[next++]();
            engine.quit();
        });
        engine.run();
    }

    static void compose(const char* text, int cursor) {
        SDL_Event event{.edit = {.type = SDL_TEXTEDITING, .start = cursor, .length = 0}};
        // Copying one byte less than the buffer keeps the terminating zero from the initialiser; a
        // longer text is cut.
        std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
        SDL_PushEvent(&event);
    }
    /// The form that a long composition comes in.
    static void composeLong(const char* text, int cursor) {
        // This form of the event carries a pointer that its receiver releases with SDL_free, hence
        // the heap copy.
        SDL_Event event{.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text), .start = cursor}};
        SDL_PushEvent(&event);
    }
    static void commit(const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    static void press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}};
        SDL_PushEvent(&event);
    }

    const engine::InputMethod& method() { return engine.service<engine::InputMethod>(); }
    /// A widget's box in the window's points, which run downwards.
    static SDL_Rect inWindow(const Widget& widget) {
        const Rect box = widget.worldBounds();
        // World y grows upwards, so the window's y is the height less the box's top: the field
        // spans 480 to 520 and begins at 640 - 520 = 120.
        return {static_cast<int>(box.x), static_cast<int>(engine::Engine::kHeight - box.top()),
                static_cast<int>(box.width), static_cast<int>(box.height)};
    }

    Ref<Root> m_root = open(
        R"({"children": [
            {"type": "textField", "tag": 1, "at": [100, 500], "anchor": "left", "size": [300, 40], "fontSize": 20},
            {"type": "textArea", "tag": 2, "at": [100, 300], "anchor": "left", "size": [300, 120], "fontSize": 20}]})");
    Ref<CursorTextField> m_field = m_root->get<CursorTextField>(Tag{1});
    Ref<TextArea> m_area = m_root->get<TextArea>(Tag{2});
};

TEST_F(InputMethodTest, ItIsGivenTheCaretsLineAndGivenItAgainAsTheCaretMoves) {
    SDL_Rect first{}, second{};
    run({[&] { tap(m_area->worldBounds().center()); }, [&] { commit("宙斯"); },
         [&] {
             first = method().caret();
             const SDL_Rect area = inWindow(*m_area);
             EXPECT_EQ(first.y, area.y) << "the first line";
             EXPECT_THAT(first.h, AllOf(Ge(20), Lt(area.h / 2))) << "one line high, not the whole area";
             // Two characters of size 20 are about 40 wide, so 30 is a loose lower bound that a
             // caret after one character would miss.
             EXPECT_GT(first.x, area.x + 30) << "after two characters";
             press(SDLK_RETURN);
         },
         [&] {
             second = method().caret();
             EXPECT_EQ(second.y, first.y + first.h) << "the next line";
             EXPECT_LE(second.x, inWindow(*m_area).x + 1) << "at its start";
             // Left at the start of the second line steps back over the line feed to the end of
             // the first.
             press(SDLK_LEFT);
         },
         [&] { EXPECT_EQ(method().caret().y, first.y); }});
    EXPECT_EQ(m_area->text(), "宙斯\n");
}

TEST_F(InputMethodTest, TheCompositionEndsWhenTheGameSetsTheTextOrTakesTheKeyboard) {
    run({[&] { tap(m_field->worldBounds().center()); }, [&] { compose("nihao", 5); },
         [&] {
             EXPECT_EQ(m_field->shownText(), "nihao");
             m_field->setText("赫拉");
         },
         [&] {
             EXPECT_EQ(method().compositionsDropped(), 1);
             EXPECT_EQ(m_field->shownText(), "赫拉");
             // With the composition gone, this Backspace reaches the field and takes 拉 from 赫拉.
             press(SDLK_BACKSPACE);
         },
         [&] {
             EXPECT_EQ(m_field->text(), "赫") << "the keys are the field's again";
             compose("ni", 2);
         },
         [&] { tap(m_area->worldBounds().center()); },
         [&] {
             // The tap on the area dropped ni before it could enter the field's text, and the
             // commit below goes to the area instead.
             EXPECT_EQ(method().compositionsDropped(), 2);
             EXPECT_EQ(m_field->shownText(), "赫");
             EXPECT_TRUE(m_area->isEditing());
             commit("好");
         }});
    EXPECT_EQ(m_field->text(), "赫");
    EXPECT_EQ(m_area->text(), "好");
}

TEST_F(InputMethodTest, CtrlVAndShiftInsertPasteTheClipboardAtTheCaretWithinTheFieldsLimits) {
    m_field->setMaxLength(8);
    m_area->setMaxLength(12);
    run({[&] { tap(m_field->worldBounds().center()); },
         [&] {
             SDL_SetClipboardText("宙斯\r\n雅典娜");
             press(SDLK_v, KMOD_LCTRL);
         },
         [&] {
             EXPECT_EQ(m_field->text(), "宙斯") << "a field of one line takes the first line";
             // Home puts the caret before 宙斯, so the next paste goes in front of it and leaves the
             // caret after 赫拉, where ni is then composed.
             press(SDLK_HOME);
             SDL_SetClipboardText("赫拉");
             press(SDLK_INSERT, KMOD_RSHIFT);
         },
         [&] {
             EXPECT_EQ(m_field->text(), "赫拉宙斯");
             compose("ni", 2);
         },
         [&] {
             SDL_SetClipboardText("克勒斯和他的十二件功绩");
             press(SDLK_v, KMOD_RCTRL);
         },
         [&] {
             // Four characters and the two of ni leave room for two of the eight, which 克勒 fill at
             // the caret, ahead of 宙斯.
             EXPECT_EQ(m_field->text(), "赫拉ni克勒宙斯") << "the composition first, then up to the limit";
             EXPECT_EQ(method().compositionsDropped(), 1);
             tap(m_area->worldBounds().center());
         },
         [&] {
             SDL_SetClipboardText("一\r\n二\r三\n四五六七八九十");
             press(SDLK_v, KMOD_LCTRL);
         }});
    // CR LF and a lone CR each become one line feed. Three characters, three line feeds and the
    // six from 四 to 九 make twelve, so 十 is left out.
    EXPECT_EQ(m_area->text(), "一\n二\n三\n四五六七八九") << "a line feed counts as one";
}

TEST_F(InputMethodTest, AMarkInsertedDuringACompositionLeavesTheCompositionStandingAfterIt) {
    int caretAtMark = 0;
    run({[&] { tap(m_field->worldBounds().center()); }, [&] { commit("嗨"); }, [&] { compose("ni hao", 6); },
         [&] {
             caretAtMark = method().caret().x;
             commit("，");
         },
         [&] {
             EXPECT_EQ(m_field->text(), "嗨，");
             EXPECT_EQ(m_field->shownText(), "嗨，ni hao") << "the composition goes on after the mark";
             EXPECT_GT(method().caret().x, caretAtMark) << "the input method's window moves on with it";
             press(SDLK_BACKSPACE);
         },
         [&] {
             EXPECT_EQ(m_field->text(), "嗨，") << "the keys are still the input method's";
             commit("你好");
         },
         [&] {
             EXPECT_EQ(m_field->shownText(), "嗨，你好") << "a word ends the composition";
             // Here a Return comes before the mark in the same step, whereas the first mark came
             // alone and left its composition standing.
             compose("ma", 2);
             press(SDLK_RETURN);
             commit("。");
         },
         [&] {}});
    EXPECT_EQ(m_field->text(), "嗨，你好。") << "a key let through with the mark ended the composition";
}

TEST_F(InputMethodTest, InsideACompositionTheCaretStandsAtTheInputMethodsCursor) {
    struct Case {
        int cursor;
        bool isLong;
    };
    // The cursor counts characters of zhongguoren: 0 is its start, 7 lies between gu and o, 11 is
    // its length and -1 means that no cursor is given. The 7 comes twice to compare the short
    // event with the long one.
    const Case cases[]{{0, false}, {7, false}, {7, true}, {11, false}, {-1, false}};
    std::vector<int> x;
    std::vector<std::function<void()>> steps{[&] { tap(m_field->worldBounds().center()); }};
    for (const auto& [cursor, isLong] : cases) {
        // Captured by value, since the loop's bindings are gone by the time run calls the step.
        steps.push_back([cursor, isLong] { (isLong ? composeLong : compose)("zhongguoren", cursor); });
        // Reads the caret one frame after composing, when the event has been handled; x fills in
        // the order of the cases.
        steps.push_back([&] { x.push_back(method().caret().x); });
    }
    steps.push_back([] { commit("中国人"); });
    run(steps);
    // Ends the test if a reading is missing, before x is indexed.
    ASSERT_THAT(x, SizeIs(5));
    EXPECT_LT(x[0], x[1]) << "zhong gu|o ren";
    EXPECT_EQ(x[1], x[2]) << "in either form of the event";
    EXPECT_LT(x[2], x[3]);
    EXPECT_EQ(x[3], x[4]) << "no cursor is at the end";
    EXPECT_EQ(m_field->text(), "中国人");
}

TEST_F(InputMethodTest, EnterDuringACompositionIsTheInputMethodsAndAfterItSubmits) {
    int submitted = 0;
    m_field->onSubmit([&] { ++submitted; });
    run({[&] { tap(m_field->worldBounds().center()); },
         [&] {
             compose("ni", 2);
             // No commit follows this Return in its step, so it stays with the input method and
             // must not submit.
             press(SDLK_RETURN);
         },
         [&] {
             EXPECT_EQ(submitted, 0);
             EXPECT_EQ(m_field->shownText(), "ni");
             commit("ni");
             press(SDLK_RETURN);
         },
         [&] {}});
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(m_field->text(), "ni");
}

/// Space commits and Enter follows at once: the input method lets Enter through before its commit comes in, and the
/// key takes effect after the committed text, in a field and in an area.
TEST_F(InputMethodTest, AKeyThatComesJustBeforeTheCommitActsAfterIt) {
    int submitted = 0;
    // Adds 1 for a submit that sees the committed text and 100 for one that does not, so a total
    // of 1 means a single submit, after the commit.
    m_field->onSubmit([&] { submitted += m_field->text() == "你好" ? 1 : 100; });
    run({[&] { tap(m_field->worldBounds().center()); }, [&] { compose("你好", 2); },
         [&] {
             press(SDLK_RETURN);
             commit("你好");
         },
         [&] { tap(m_area->worldBounds().center()); }, [&] { compose("我们", 2); },
         [&] {
             press(SDLK_RETURN);
             commit("我们");
         },
         [&] { commit("好"); }, [&] {}});
    EXPECT_EQ(submitted, 1);
    // Had Return acted ahead of the commit, the line feed would stand before 我们.
    EXPECT_EQ(m_area->text(), "我们\n好");
}

} // namespace
} // namespace gui
