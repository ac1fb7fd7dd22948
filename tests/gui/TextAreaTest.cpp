/*
 * Types, presses keys and taps in a text area of several lines, then compares its value with the
 * lines in sight. The two differ: wrapping adds line breaks to the shown text that the value never
 * has, and lines outside the height are left out. The fixture's tap starts the editing, without
 * which typed text would have nowhere to go.
 */
#include "gui/GuiTest.h"

using namespace testing;

namespace gui {
namespace {

// Twenty units a Chinese character: five to a line, two lines in sight.
class TextAreaTest : public GuiTest {
protected:
    TextAreaTest() { tap({150, 110}); }

    Ref<Root> m_root = open(
        R"({"type": "textArea", "at": [100, 100], "anchor": "left", "size": [110, 50],
            "fontSize": 20, "placeholder": "公告", "maxLength": 12})");
    Ref<TextArea> m_area = m_root->layout().as<TextArea>();
};

TEST_F(TextAreaTest, EditsWholeCharactersAndLineFeedsAtTheCaret) {
    // Taking the keyboard does not remove the placeholder; it stays while the value is empty.
    EXPECT_EQ(m_area->shownText(), "公告");
    ASSERT_TRUE(m_area->isEditing());
    input().typeText("宙斯之子");
    input().pressKey(engine::Key::Left);
    input().pressKey(engine::Key::Backspace);
    input().pressKey(engine::Key::Enter);
    EXPECT_EQ(m_area->text(), "宙斯\n子");
    // Left steps back over the line feed to the end of the first line, so Delete removes the line
    // feed and joins the lines.
    input().pressKey(engine::Key::Left);
    input().pressKey(engine::Key::Delete);
    input().typeText("的\n");
    EXPECT_EQ(m_area->text(), "宙斯的\n子");
    // Home goes to the start of the caret's own line, where Backspace removes the line feed before
    // it.
    input().pressKey(engine::Key::Home);
    input().pressKey(engine::Key::Backspace);
    input().pressKey(engine::Key::End);
    input().typeText("!");
    EXPECT_EQ(m_area->text(), "宙斯的子!");
    EXPECT_TRUE(m_area->isEditing()) << "Enter keeps the keyboard";
}

TEST_F(TextAreaTest, TheMaximumCountsCharactersWithLineFeedsNotBytes) {
    int refusals = 0;
    m_area->onTooLong([&] { ++refusals; });
    input().typeText("众神居于奥林\n");
    input().composeText("aolinpisi");
    EXPECT_EQ(m_area->text(), "众神居于奥林\n") << "a composition is no part of the value";
    // Seven characters are in, so five of these eight fit and the rest are dropped with one
    // refusal. Enter on the full field is the second.
    input().typeText("奥林匹斯山巅之上");
    EXPECT_EQ(m_area->text(), "众神居于奥林\n奥林匹斯山");
    input().pressKey(engine::Key::Enter);
    EXPECT_EQ(m_area->text(), "众神居于奥林\n奥林匹斯山");
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(m_area->text().size(), 34) << "12 characters, 11 of them three bytes long";
}

TEST_F(TextAreaTest, LongLinesWrapAndTheLinesBeyondItsHeightScrollToTheCaret) {
    input().typeText("一二三四五六七");
    EXPECT_EQ(m_area->shownText(), "一二三四五\n六七");
    input().typeText("\n八");
    EXPECT_EQ(m_area->lineCount(), 3);
    EXPECT_EQ(m_area->shownText(), "六七\n八");
    for (int left = 0; left < 4; ++left) input().pressKey(engine::Key::Left);
    // The caret's place is also the end of the wrapped line above, but it counts as the start of
    // the lower line, so nothing scrolls until the next Left.
    EXPECT_EQ(m_area->shownText(), "六七\n八") << "the caret is before 六";
    input().pressKey(engine::Key::Left);
    EXPECT_EQ(m_area->shownText(), "一二三四五\n六七");
    input().typeText("a");
    EXPECT_EQ(m_area->shownText(), "一二三四a\n五六七");

    constexpr std::string_view kWords[] = {"olympus", "gods", "rule", "sky"};
    m_area->setText("olympus gods rule sky");
    ASSERT_EQ(m_area->lineCount(), 3) << m_area->shownText();
    for (const auto line : std::views::split(std::string_view(m_area->shownText()), '\n')) {
        for (const auto word : std::views::split(line, ' ')) {
            const std::string_view piece(word.begin(), word.end());
            // Wrapping may leave an empty piece where a space met the line's end, but never a part
            // of a word.
            EXPECT_TRUE(piece.empty() || std::ranges::find(kWords, piece) != std::end(kWords)) << piece;
        }
    }
}

TEST_F(TextAreaTest, ATapPutsTheCaretOnTheLineAndBesideTheCharacterTapped) {
    input().typeText("一二三四五六七");
    // 49 units into the line is the left half of the third character (40 to 60), so the caret goes
    // before it.
    tap({149, 112});
    input().typeText("的");
    EXPECT_EQ(m_area->shownText(), "一二的三四\n五六七");
    tap({121, 88});
    input().typeText("y");
    // A tap past the last character puts the caret at the end of that line.
    tap({205, 88});
    input().typeText("z");
    EXPECT_EQ(m_area->text(), "一二的三四五y六七z");
}

} // namespace
} // namespace gui
