/*
 * Types, taps and presses keys on a one-line text field and compares its value with what it
 * displays. The two differ while a placeholder, a password mask, an unfinished composition or a
 * text too wide for the box is on display. The fixture opens the field from a layout and taps it,
 * so a test begins with the field empty and being edited.
 */
#include "gui/GuiTest.h"

using namespace testing;

namespace gui {
namespace {

class CursorTextFieldTest : public GuiTest {
protected:
    CursorTextFieldTest() { tap({150, 100}); }

    Ref<Root> m_root = open(
        R"({"type": "textField", "at": [100, 100], "anchor": "left", "size": [110, 40],
            "fontSize": 20, "placeholder": "名字"})");
    Ref<CursorTextField> m_field = m_root->layout().as<CursorTextField>();
};

TEST_F(CursorTextFieldTest, EditsWholeCharactersAtTheCaret) {
    EXPECT_EQ(m_field->shownText(), "名字");
    input().pressKey(engine::Key::Backspace);
    input().typeText("宙斯之子");
    input().pressKey(engine::Key::Left);
    input().pressKey(engine::Key::Backspace);
    input().typeText("的");
    EXPECT_EQ(m_field->text(), "宙斯的子");

    // The box starts at x 100 and the characters are about 20 wide, so 122 puts the caret after 宙
    // and Delete takes 斯. The second Delete, at the end, removes nothing.
    tap({122, 100});
    input().pressKey(engine::Key::Delete);
    input().pressKey(engine::Key::End);
    input().pressKey(engine::Key::Delete);
    input().typeText("!");
    EXPECT_EQ(m_field->text(), "宙的子!");
}

TEST_F(CursorTextFieldTest, ACompositionIsShownButIsNoPartOfTheValue) {
    input().typeText("a");
    input().composeText("zhou");
    // While a composition stands, Backspace changes neither it nor the a typed before it.
    input().pressKey(engine::Key::Backspace);
    EXPECT_EQ(m_field->shownText(), "azhou");
    EXPECT_EQ(m_field->text(), "a");
    input().typeText("宙");
    input().composeText("si");
    m_field->closeIME();
    EXPECT_EQ(m_field->shownText(), "a宙");
}

TEST_F(CursorTextFieldTest, EachClassFiltersWhatIsTyped) {
    const std::pair<InputClass, const char*> cases[] = {{InputClass::Any, "a1 @.宙"},
                                                        {InputClass::Digits, "1"},
                                                        {InputClass::Alphanumeric, "a1"},
                                                        {InputClass::Email, "a1@."}};
    for (const auto& [inputClass, kept] : cases) {
        m_field->setText("");
        m_field->setInputClass(inputClass);
        // The line feed and the byte \xff, which is not valid UTF-8, are dropped even by Any.
        input().typeText("a1 @.宙\n\xff");
        EXPECT_EQ(m_field->text(), kept);
    }
}

TEST_F(CursorTextFieldTest, RefusesWhatGoesBeyondTheMaximumAndMasksPasswords) {
    int refusals = 0;
    m_field->onTooLong([&] { ++refusals; });
    m_field->setMaxLength(3);
    m_field->setPassword(true);
    input().typeText("宙斯");
    // Two characters are in, so 之 fits and 子 does not, which is one refusal; the x after it is the
    // second.
    input().typeText("之子");
    input().typeText("x");
    EXPECT_EQ(m_field->text(), "宙斯之");
    EXPECT_EQ(m_field->shownText(), "***");
    EXPECT_EQ(refusals, 2);
}

TEST_F(CursorTextFieldTest, ALongTextSlidesToKeepTheCaretInSight) {
    input().typeText("一二三四五六七八");
    // A box of 110 holds five characters of 20, so the first three slide out on the left.
    EXPECT_EQ(m_field->shownText(), "四五六七八");
    input().pressKey(engine::Key::Home);
    EXPECT_EQ(m_field->shownText(), "一二三四五");
}

TEST_F(CursorTextFieldTest, TheKeyboardPassesFromFieldToFieldAndLiftsTheLayerMeanwhile) {
    input().setScreenKeyboard(true);
    const auto other = engine.make<CursorTextField>();
    bool submitted = false;
    other->onSubmit([&] { submitted = true; });
    other->avoidKeyboard(m_root, 200);
    // Takes the keyboard from the field tapped in the constructor and lifts the root by 200; Enter
    // later ends the editing and brings the root back to 0.
    other->openIME();
    m_root->addChild(other);
    input().typeText("x");
    EXPECT_EQ(other->text(), "x");
    EXPECT_FALSE(m_field->isEditing());
    EXPECT_EQ(m_root->position().y, 200);

    input().pressKey(engine::Key::Enter);
    EXPECT_TRUE(submitted);
    EXPECT_FALSE(other->isEditing());
    EXPECT_EQ(m_root->position().y, 0);
}

} // namespace
} // namespace gui
