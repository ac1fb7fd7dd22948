/*
 * Sends awkward chat lines and a mail through the development server and compares what the labels
 * show with what was sent. Each test logs in first, since both the pushed lines and the edited
 * mailbox belong to that account, and then opens the screen by tapping in the city. In chat a code
 * such as "[1]" gives way to blanks with a picture over them, so the expected text and places are
 * worked out from chat::codeBlanks. In a mail the same code stays plain text.
 */
#include <gmock/gmock.h>

#include <limits>

#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "engine/TextBlock.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatRows.h"
#include "features/chat/ChatTags.h"
#include "features/chat/ChatView.h"
#include "features/city/Doors.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/mail/EmailShowTags.h"
#include "features/mail/EmailShowView.h"
#include "features/mail/EmailView.h"
#include "features/mail/EmailViewTags.h"
#include "features/mail/Mail.h"
#include "gui/Label.h"
#include "gui/RowList.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

/// Other players' text, as long as a frame can carry it, on the screens that show it.
class OutsideTextTest : public support::GameTest {
protected:
    // Pushes the line to the session of the account that is logged in, then runs three frames so
    // that the client takes it in before the test goes on.
    void hear(int channel, const std::string& from, const std::string& text) {
        proto::chat::STCChatMessage line;
        line.set_channel(channel);
        line.set_from(from);
        line.set_headportrait(1);
        line.set_msg(text);
        server().context().sessions.push(account().id(), proto::code::CHAT_CHAT_MESSAGE, line);
        frames(3);
    }
};

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(OutsideTextTest, LongChatLinesOfBracketsAndCodesAreShownAsText) {
    logIn({.level = 20});
    // These brackets hold no number, so all 200,000 must come back unchanged, while each of the
    // 20,000 codes in the next string must turn into blanks.
    const std::string brackets = repeated("[", 100'000) + repeated("]", 100'000);
    const std::string codes = repeated("[1]", 20'000);
    hear(proto::chat::WORLD, "赫拉", brackets);
    wait(0.3);
    EXPECT_TRUE(shown(chat::tag::kPromptLine));
    hear(proto::chat::WORLD, "赫拉", codes);
    wait(0.3);
    EXPECT_TRUE(shown(chat::tag::kPromptLine));

    tap(city::tag::kChat);
    wait(0.5);
    const auto panel = game().feature<chat::Chat>().panel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->rows().size(), 2U);
    EXPECT_EQ(panel->rows()[0]->get(chat::tag::kText)->shownText(), "赫拉: " + brackets);
    const auto label = panel->rows()[1]->get<gui::Label>(chat::tag::kText);
    const std::string blanks = chat::codeBlanks(context().engine, label->style());
    // One space parts neighbouring codes: 20,000 codes have 19,999 gaps, so the last blanks stand
    // without a space after them.
    EXPECT_EQ(label->shownText(), "赫拉: " + repeated(blanks + " ", 19'999) + blanks);
}

TEST_F(OutsideTextTest, PicturesStandOverTheirBlanksWhereverTheLabelWrapsThem) {
    struct Where {
        int line;
        std::string before; ///< What that line shows before the blanks of the code, with "□" for an earlier code.
    };
    struct Case {
        std::string text;
        std::vector<Where> pictures;
    };
    // The texts rely on the bubble's wrap width: a different width or font moves the breaks, and
    // with them the line numbers given here.
    const Case cases[]{
        // Line feeds: each picture follows what its own line holds before it.
        {"一行很长很长很长很长的话\n[1]短[2]\n\n[3]", {{1, ""}, {1, "□ 短 "}, {3, ""}}},
        // A word too long for what is left of the first line wraps early, and its code goes along with it.
        {"好 abcdefghijklmnopqrstuvwxyz[4]", {{1, "abcdefghijklmnopqrstuvwxyz "}}},
        // Three lines and more: the pictures sit on the third and fourth.
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十[5]一二三四五六七八九十一二三四五六[6]",
         {{2, "八九十 "}, {3, "一二三四五六 "}}},
    };
    logIn({.level = 20});
    for (const auto& c : cases) hear(proto::chat::WORLD, "赫拉", c.text);
    tap(city::tag::kChat);
    wait(0.5);
    const auto panel = game().feature<chat::Chat>().panel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->rows().size(), std::size(cases));
    float rowBottom = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const auto row = panel->rows()[i];
        const auto bubble = row->get(chat::tag::kBubble);
        const auto label = row->get<gui::Label>(chat::tag::kText);
        const int lines = label->lineCount();
        const float lineHeight = label->textSize().height / static_cast<float>(lines);
        auto oneLine = label->style();
        // Without wrapping, the width of a piece of text is its plain advance along one line,
        // which is what places a picture.
        oneLine.wrapWidth = 0;
        const auto width = [&](const std::string& text) {
            return engine::TextBlock(context().engine, text, oneLine).size().width;
        };
        const std::string blanks = chat::codeBlanks(context().engine, label->style());
        std::vector<gui::Vec2> expected;
        for (auto [line, before] : cases[i].pictures) {
            // Stops before line() is asked for a line that the label does not have.
            ASSERT_LT(line, lines);
            // "□" takes three bytes in UTF-8, hence the 3. The blanks hold no "□" themselves, so
            // the loop ends once each one is replaced.
            for (std::size_t at; (at = before.find("□")) != std::string::npos;) before.replace(at, 3, blanks);
            EXPECT_THAT(label->textBlock().line(line), StartsWith(before + blanks));
            expected.push_back({label->position().x + width(before) + width(blanks) / 2,
                                lineHeight * (static_cast<float>(lines) / 2 - static_cast<float>(line) - 0.5f)});
        }
        std::vector<gui::Vec2> placed;
        // Whatever the bubble holds besides the label counts as a picture. They are compared by
        // index below, so the children must come in the order of their codes in the text.
        for (const auto& child : bubble->children()) {
            if (child.get() != label.get()) placed.push_back(child->position());
        }
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_NEAR(placed[k].x, expected[k].x, 0.01f) << "picture " << k;
            EXPECT_NEAR(placed[k].y, expected[k].y, 0.01f) << "picture " << k;
        }
        // The bubble holds every line, and the row holds the bubble, above the next row.
        const gui::Rect text = label->worldBounds();
        const gui::Rect around = bubble->worldBounds();
        EXPECT_GT(text.y, around.y);
        EXPECT_LT(text.top(), around.top());
        const gui::Rect rowBox = row->worldBounds();
        // Rows run downwards while y grows upwards, so a row's top may not rise above the bottom
        // of the one before. The first row is held against the largest float and passes.
        EXPECT_LE(rowBox.top(), rowBottom + 0.01f);
        EXPECT_LT(rowBox.y, around.y);
        rowBottom = rowBox.y;
    }
}

TEST_F(OutsideTextTest, AMailShowsMarksAndBracketsAsText) {
    const std::string title = "%s%n{}[1]<b>" + repeated("长", 2'000);
    const std::string body = repeated("%d{0}#$1<color=red>[2]\\n;", 2'000);
    logIn({.level = 20, .edit = [&](devserver::state::Account& account) {
               auto& mailbox = *account.mutable_mailbox();
               // The test needs its own mail to be the only row, so the mailbox starts out as
               // seeded and with a greeting day far ahead.
               mailbox.set_isseeded(true);
               mailbox.set_greetingday(1 << 30);
               auto& record = *mailbox.add_mails()->mutable_record();
               record.set_id(1);
               record.set_tite(title);
               record.set_sender("%s");
               record.set_content(body);
           }});
    tap(city::tagOf(city::Building::Mailbox));
    wait(1);
    const auto list = game().feature<mail::Mail>().panel();
    ASSERT_TRUE(list);
    const auto& rows = list->rows().shown();
    ASSERT_EQ(rows.size(), 1U);
    const auto row = rows.front().row;
    EXPECT_EQ(row->get(mail::tag::kTitle)->shownText(), title);
    EXPECT_EQ(row->get(mail::tag::kSender)->shownText(), "%s");
    tapNode(row);
    wait(0.5);
    const auto detail = game().feature<mail::Mail>().detail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->get(mail::show::tag::kMailTitle)->shownText(), title);
    // The source's "\\n;" is a backslash, an n and a semicolon, and these three characters become
    // one line feed. The rest of each piece, "[2]" and the colour tag included, must show as
    // written.
    EXPECT_EQ(detail->get(mail::show::tag::kText)->shownText(), repeated("%d{0}#$1<color=red>[2]\n", 2'000));
}

} // namespace
