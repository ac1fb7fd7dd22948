#include <gmock/gmock.h>

#include "devserver/Context.h"
#include "devserver/Server.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatRows.h"
#include "features/chat/ChatTags.h"
#include "features/chat/ChatView.h"
#include "features/city/overlay/OverlayTags.h"
#include "gui/Label.h"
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

} // namespace
