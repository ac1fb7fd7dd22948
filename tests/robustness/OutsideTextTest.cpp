#include <gmock/gmock.h>

#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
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
    EXPECT_EQ(panel->rows()[1]->get(chat::tag::kText)->shownText(), "赫拉: " + repeated("    ", 20'000));
}

TEST_F(OutsideTextTest, PicturesStandWhereTheirCodesStoodAfterLineFeeds) {
    logIn({.level = 20});
    const std::string line = "一行很长很长很长很长的话\n[1]短[2]\n\n[3]";
    hear(proto::chat::WORLD, "赫拉", line);
    tap(city::tag::kChat);
    wait(0.5);
    const auto panel = game().feature<chat::Chat>().panel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->rows().size(), 1U);
    const auto bubble = panel->rows()[0]->get(chat::tag::kBubble);
    const auto label = panel->rows()[0]->get<gui::Label>(chat::tag::kText);
    // Each picture follows the widest line of what stands before its code, as one unwrapped text measures it.
    auto& engine = context().engine;
    const float blanks = chat::oneLineWidth(engine, "    ");
    std::vector<float> expected;
    for (const std::string before : {"赫拉: 一行很长很长很长很长的话\n", "赫拉: 一行很长很长很长很长的话\n    短",
                                     "赫拉: 一行很长很长很长很长的话\n    短    \n\n"}) {
        const float width = chat::oneLineWidth(engine, before);
        expected.push_back(label->position().x + (width < 310 ? width : width - 310) + blanks / 2);
    }
    std::vector<float> placed;
    for (const auto& child : bubble->children()) {
        if (child.get() != label.get()) placed.push_back(child->position().x);
    }
    EXPECT_THAT(placed, Pointwise(FloatNear(0.01f), expected));
}

TEST_F(OutsideTextTest, AMailShowsMarksAndBracketsAsText) {
    const std::string title = "%s%n{}[1]<b>" + repeated("长", 2'000);
    const std::string body = repeated("%d{0}#$1<color=red>[2]\\n;", 2'000);
    logIn({.level = 20, .edit = [&](devserver::state::Account& account) {
               auto& mailbox = *account.mutable_mailbox();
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
    EXPECT_EQ(detail->get(mail::show::tag::kText)->shownText(), repeated("%d{0}#$1<color=red>[2]\n", 2'000));
}

} // namespace
