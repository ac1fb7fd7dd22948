/*
 * Tests the chat at two depths. The first part builds rows directly with chat::creatChatMsg and
 * measures them, working out where the characters stand from the label's text block. The rest
 * plays through the panel: write() sends as the player does, hear() has the server push a line
 * from somebody else, and the checks compare the rows on show with the histories the feature
 * keeps. The two differ on purpose, since an open list may grow past the twenty lines a history
 * holds. The last test adds a second client, so that a line travels from one player to another and
 * back.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "base/Utf8.h"
#include "core/WindowTags.h"
#include "core/routes/Login.h"
#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "engine/Input.h"
#include "engine/TextBlock.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatRows.h"
#include "features/chat/ChatTags.h"
#include "features/chat/ChatView.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/friends/Friends.h"
#include "features/login/Login.h"
#include "features/login/scene/LoginScene.h"
#include "features/login/scene/LoginSceneTags.h"
#include "gui/CursorTextField.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Clicks.h"
#include "support/GameTest.h"
#include "tables/Emoticons.h"

using namespace testing;
namespace code = proto::code;
using namespace proto::chat;
using namespace chat::tag;

namespace {

class ChatTest : public support::GameTest {
protected:
    void logInAs(const char* name) {
        logIn({.level = 20, .edit = [name](auto& account) { account.mutable_member()->set_name(name); }});
    }
    chat::Chat& feature() { return game().feature<chat::Chat>(); }
    engine::Ref<chat::ChatView> panel() { return feature().panel(); }

    void openChat() {
        tap(city::tag::kChat);
        wait(0.5);
        // An ASSERT in a helper ends the helper, not the test that called it.
        ASSERT_TRUE(panel());
    }
    void write(const std::string& text) {
        // Replaces what the field holds and needs no focus, unlike the keys sent through
        // engine::Input. The wait after the tap gives the server time to answer.
        widget<gui::CursorTextField>(kInput)->setText(text);
        tap(kSend);
        wait(0.5);
    }
    /// What another player says to this one.
    void hear(int channel, const std::string& from, const std::string& text, const std::string& notice = "") {
        STCChatMessage line;
        line.set_channel(channel);
        line.set_from(from);
        line.set_headportrait(1);
        line.set_msg(text);
        if (!notice.empty()) line.mutable_noticeattr()->set_content(notice);
        server().context().sessions.push(account().id(), code::CHAT_CHAT_MESSAGE, line);
        frames(3);
    }
    // Residents are players the server itself keeps, and they answer private messages. The index
    // is not checked, so it must be below their number.
    std::string residentName(int index = 0) {
        auto& population = server().features().population;
        return population.accountOf(population.residents()[index]).member().name();
    }
    std::vector<std::string> texts(const std::deque<chat::playerTalk>& history) {
        std::vector<std::string> said;
        for (const auto& talk : history) said.push_back(talk.msg);
        return said;
    }
};

TEST(ChatCodes, OnlyTheTableCodesArePictures) {
    tables::Emoticons emoticons;
    for (int number = 1; number <= 42; ++number) {
        // The keys run from "[1]" to "[42]"; the picture is the same throughout because just the
        // key is looked up.
        emoticons.pictures["[" + std::to_string(number) + "]"] = "newSource/newSource/phiz/x.png";
    }
    struct Case {
        const char* text;
        std::optional<std::size_t> at;
    };
    // A code must match a key to the letter, so a leading zero or a space inside spoils it. A
    // bracket that opens no code does not end the search: "[ [7]" is found at 2, "[[1]" at 1, and
    // "x[y]z[3]" at 5.
    const Case cases[]{{"[1]", 0},   {"ab[42]", 2},   {"[0]", {}},  {"[43]", {}}, {"[01]", {}},
                       {"[ 1]", {}}, {"[no end", {}}, {"[ [7]", 2}, {"[[1]", 1},  {"x[y]z[3]", 5}};
    for (const auto& [text, at] : cases) {
        SCOPED_TRACE(text);
        const auto found = chat::findCode(emoticons, text);
        // Stops the case if just one side has a value, so that *at is read when there is one.
        ASSERT_EQ(found.has_value(), at.has_value());
        if (found) {
            EXPECT_EQ(found->at, *at);
        }
    }
}

/// Where each character of a label stands as its text is laid out; swallowed spaces and line feeds have no box.
struct Glyph {
    gui::Rect box;
    char32_t character = 0;
    int line = -1;
};
// Rebuilds the layout from the block's lines and advances. Characters that belong to no line keep
// the default line -1, which callers use to skip them. It takes the label to be shown at the size
// it was laid out.
std::vector<Glyph> glyphsOf(const gui::Label& label) {
    const engine::TextBlock& block = label.textBlock();
    const std::u32string characters = base::utf8::decode(block.text());
    const float lineHeight = block.style().lineHeight * block.style().size;
    const gui::Rect box = label.worldBounds();
    std::vector<Glyph> glyphs(characters.size());
    for (std::size_t line = 0; line < block.lines().size(); ++line) {
        const auto& [begin, end, width, isWrapped] = block.lines()[line];
        float x = box.x + (box.width - width) * engine::leadingShare(block.style().align);
        // y grows upward, so lines are counted down from the top: with a line height of 24 the
        // second line's bottom is 48 below it.
        const float bottom = box.top() - lineHeight * static_cast<float>(line + 1);
        // The step adds the advance of the character just placed and then moves on to the next, so
        // the body still sees x at the left edge of character i.
        for (std::size_t i = begin; i < end; x += block.advances()[i++]) {
            glyphs[i] = {{x, bottom, block.advances()[i], lineHeight}, characters[i], static_cast<int>(line)};
        }
    }
    return glyphs;
}

bool overlap(const gui::Rect& a, const gui::Rect& b) {
    // Boxes that merely touch, or overlap by a rounding error, do not count.
    const gui::Rect common = a.intersection(b);
    return common.width > 0.01f && common.height > 0.01f;
}

TEST_F(ChatTest, EachPictureStandsInItsOwnRoomClearOfTheCharactersAroundIt) {
    logInAs("雅典娜");
    std::vector<std::pair<std::string, std::string>> rows{
        {"赫拉", "组队的话加我好友[30]"},
        {"赫拉", "今天的竞技场太难了，对面的阵容全是满星英雄，我连输了五把[8][9]"},
        {"雅典娜", "我来！[1]等我一下"},
        {"赫拉", "[22]好的"},
        {"雅典娜", "[5]abc[6]，"},
        {"赫拉", "有人一起打世界boss吗？[12]"},
        // No break before the code but within what is too long for a line.
        {"雅典娜", "abcdefghijklmnopqrstuvwxyzabcdefgh[2]"},
        {"赫拉", "line\n[3]"},
        // The speaker's name is part of what another player's row says.
        {"赫拉[3]", "好的[5]"},
    };
    // A code at every place about the end of the first line: the picture ends it, or starts the next.
    for (int before = 9; before <= 17; ++before) {
        std::string text;
        for (int i = 0; i < before; ++i) text += "一";
        for (const char* speaker : {"赫拉", "雅典娜"}) rows.emplace_back(speaker, text + "[4]二三[7]");
    }
    for (const auto& [speaker, msg] : rows) {
        SCOPED_TRACE(speaker + ": " + msg);
        const auto row = chat::creatChatMsg(context(), "雅典娜", speaker, 1, msg, {});
        const auto bubble = row->get(kBubble);
        const auto label = row->get<gui::Label>(kText);
        const auto& block = label->textBlock();
        // glyphsOf() holds just for a label that is not scaled, so this is made sure of first.
        ASSERT_NEAR(label->worldBounds().height, label->textSize().height, 0.01f);
        const std::vector<Glyph> glyphs = glyphsOf(*label);
        std::vector<gui::Rect> pictures;
        for (const auto& child : bubble->children()) {
            // Whatever in the bubble is not the label itself is a picture.
            if (child.get() != label.get()) pictures.push_back(child->worldBounds());
        }
        // All brackets in these rows open a real code, so counting them gives the number of
        // pictures. The speaker can be added in for own rows too, although the name is not shown
        // there, as "雅典娜" has no bracket.
        ASSERT_EQ(pictures.size(), static_cast<std::size_t>(std::ranges::count(speaker + msg, '[')));
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            SCOPED_TRACE("picture " + std::to_string(k));
            const gui::Rect picture = pictures[k];
            EXPECT_NEAR(picture.width, 25, 0.01f);
            EXPECT_NEAR(picture.height, 25, 0.01f);
            // It covers only blanks, all of one line, and stands as high as that line.
            std::set<int> lines;
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                if (glyphs[i].line < 0 || !overlap(picture, glyphs[i].box)) continue;
                // Room may be kept by plain spaces or by no-break ones.
                EXPECT_TRUE(glyphs[i].character == U' ' || glyphs[i].character == U'\u00a0') << "character " << i;
                EXPECT_NEAR(picture.center().y, glyphs[i].box.center().y, 0.01f) << "character " << i;
                lines.insert(glyphs[i].line);
            }
            EXPECT_EQ(lines.size(), 1U);
            // Within the width the text wraps at as well as within the bubble, so a picture at a
            // line's end does not hang over.
            EXPECT_LE(picture.right(), label->worldBounds().x + block.style().wrapWidth + 0.01f);
            EXPECT_LE(picture.right(), bubble->worldBounds().right());
            if (k > 0) {
                EXPECT_FALSE(overlap(picture, pictures[k - 1]));
            }
        }
    }
}

TEST_F(ChatTest, AnOwnBubbleGrowsLeftwardFromTheHeadAtTheRowsRight) {
    logInAs("雅典娜");
    for (const char* msg : {"早", "我来！[1]等我一下", "今天的竞技场太难了"}) {
        SCOPED_TRACE(msg);
        const auto row = chat::creatChatMsg(context(), "雅典娜", "雅典娜", 1, msg, {});
        const gui::Rect end = row->worldBounds();
        const gui::Rect bubble = row->get(kBubble)->worldBounds();
        // It begins 150 and its text's width left of the row's end (the bubble is 40 wider than its text), and so
        // always ends 110 from it, left of the head.
        EXPECT_NEAR(bubble.x, end.right() - 150 - (bubble.width - 40), 0.01f);
        EXPECT_LE(bubble.right(), row->get(kHead)->worldBounds().x);
        EXPECT_NEAR(bubble.center().y, row->get(kHead)->worldBounds().center().y, 0.01f);
    }
    // Measured on one line: any text that wraps takes the label's whole width.
    const auto wrapped = chat::creatChatMsg(context(), "雅典娜", "雅典娜", 1,
                                            "今天的竞技场太难了，对面全是满星英雄，我连输了五把 啊", {});
    // Makes sure that the text did wrap; otherwise the width checked next would say nothing about
    // wrapping.
    ASSERT_GT(wrapped->get<gui::Label>(kText)->textBlock().lineCount(), 1);
    EXPECT_NEAR(wrapped->get(kBubble)->size().width, 310 + 40, 0.01f);
    // The widest would take the rim past the list's edge: the bubble stops at the row's end.
    for (const auto& widest :
         {wrapped, chat::creatChatMsg(context(), "雅典娜", "雅典娜", 1,
                                      "BIPW3cjqxELSZ6fmtAHOV2bipwDKRY5elszGNU1ahovCJQX4dkryF", {})}) {
        EXPECT_GE(widest->get(kBubble)->worldBounds().x, widest->worldBounds().x - 0.01f);
        EXPECT_LE(widest->get(kBubble)->worldBounds().right(), widest->get(kHead)->worldBounds().x);
    }
}

TEST_F(ChatTest, EmptyAndBlankTextsAreRefusedWithoutStartingTheCooldown) {
    logInAs("雅典娜");
    openChat();
    // Nothing at all and nothing but blanks are told apart: the two bring different messages.
    write("");
    EXPECT_TRUE(sees("请输入聊天内容"));
    write(" \t ");
    EXPECT_TRUE(sees("聊天内容不能为空"));
    EXPECT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 0);
    // A refusal here must leave the world open, or the player would wait for a line that was not
    // sent.
    EXPECT_EQ(feature().cd_outTime, 0);
}

TEST_F(ChatTest, EnterSendsAsTheButtonDoesButNotWhileTheInputMethodComposes) {
    logInAs("雅典娜");
    openChat();
    // Keys reach the field that is being edited, so it has to be tapped first.
    tap(kInputArea);
    engine::Input& keys = engine().input();
    keys.composeText("nihao");
    keys.pressKey(engine::Key::Enter);
    frames(3);
    EXPECT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 0) << "Enter is the input method's";
    // Commits the text and so ends the composing; the Enter after it is the chat's.
    keys.typeText("你好");
    keys.pressKey(engine::Key::Enter);
    wait(0.5);
    EXPECT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 1);
    // Just the committed text arrived, and none of the "nihao" that was being composed.
    EXPECT_THAT(texts(feature().wordChannel), ElementsAre("你好"));
    EXPECT_EQ(widget<gui::CursorTextField>(kInput)->text(), "");
}

TEST_F(ChatTest, TheFieldKeepsTheKeyboardAfterEachSendAndIsEmptiedByTheOwnCopy) {
    logInAs("雅典娜");
    openChat();
    const auto field = widget<gui::CursorTextField>(kInput);
    tap(kInputArea);
    engine::Input& keys = engine().input();
    // Types at the keyboard instead of setting the text, so that what a send leaves in the field
    // is still there when the next text is added.
    const auto send = [&](const std::string& text, bool byEnter) {
        keys.typeText(text);
        if (byEnter) {
            keys.pressKey(engine::Key::Enter);
        } else {
            tap(kSend);
        }
        wait(0.5);
    };
    struct Case {
        const char* text;
        bool byEnter;
        const char* left; ///< In the field after the send.
    };
    // The first two go out; the third meets the world's cooldown, and its toast.
    for (const auto& [text, byEnter, left] : {Case{"第一句", true, ""}, Case{"第二句", false, ""},
                                              Case{"第三句", true, "第三句"}, Case{"再试", false, "第三句再试"}}) {
        // Compared as string_view, since == on the two pointers would compare addresses.
        if (std::string_view(text) == "第二句") wait(31); // past the cooldown
        SCOPED_TRACE(text);
        send(text, byEnter);
        EXPECT_TRUE(field->isEditing()) << "the next keys still reach the field";
        EXPECT_EQ(field->text(), left);
    }
    EXPECT_TRUE(sees("秒后才能再次在世界频道发言"));
    EXPECT_THAT(texts(feature().wordChannel), ElementsAre("第一句", "第二句"));
}

TEST_F(ChatTest, TheWorldCooldownOutlivesThePanelAndHoldsBackOnlyTheWorld) {
    logInAs("雅典娜");
    openChat();
    write("大家好[1]");
    EXPECT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 1);
    ASSERT_EQ(panel()->rows().size(), 1U);
    EXPECT_EQ(widget<gui::CursorTextField>(kInput)->text(), "");
    tap(kClose);
    // The cooldown goes on with the panel closed; ten seconds are not enough to end it.
    wait(10);
    openChat();
    write("再说一句");
    EXPECT_TRUE(sees("秒后才能再次在世界频道发言"));
    EXPECT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 1);
    // A refused line stays in the field for another try.
    EXPECT_EQ(widget<gui::CursorTextField>(kInput)->text(), "再说一句");
    // A private message goes at once.
    feature().privateChatName(residentName());
    wait(0.5);
    write("你好");
    EXPECT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 2);
    // With the ten seconds and the short waits before, more than 31 have passed since the first
    // line.
    wait(21);
    feature().privateChatName(residentName());
    tap(kWorldTab);
    write("再说一句");
    // World, private and world again: the line refused in between was not sent and is not counted.
    EXPECT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 3);
}

TEST_F(ChatTest, TheServerRefusesAWorldLineTooSoonAndTheCooldownStartsAnyway) {
    logInAs("雅典娜");
    openChat();
    // The server heard a line a moment ago that this client does not know of.
    write("第一句");
    // Clears just the client's count, so that it sends the line and the refusal has to come from
    // the server.
    feature().cd_outTime = 0;
    write("第二句");
    tap(core::tag::kAlertOk);
    // The refusal sets the client's count going again, though the line was not accepted.
    EXPECT_EQ(feature().cd_outTime > 25, true);
    EXPECT_THAT(texts(feature().wordChannel), ElementsAre("第一句"));
}

TEST_F(ChatTest, ARefusedLineLeavesTheNextOwnCopyToThePartnerItWasSentTo) {
    logInAs("雅典娜");
    const std::string partner = residentName(0);
    openChat();
    // A name that no player bears: the line is sent and the server answers with an alert.
    feature().privateChatName("查无此人");
    write("你在吗");
    tap(core::tag::kAlertOk);
    feature().privateChatName(partner);
    // The refused line gets no copy, so the next copy to arrive is this one's and must be filed
    // under the partner, not under the name before.
    write("悄悄话");
    wait(3);
    const auto* conversation = feature().conversationWith(partner);
    ASSERT_TRUE(conversation);
    ASSERT_FALSE(conversation->msgArr.empty());
    EXPECT_EQ(conversation->msgArr.front().msg, "悄悄话");
    const auto* nobody = feature().conversationWith("查无此人");
    // It does not matter whether a conversation was opened for the unknown name, as long as no
    // line is in it.
    EXPECT_TRUE(nobody == nullptr || nobody->msgArr.empty());
}

TEST_F(ChatTest, TheWorldHistoryKeepsTheLatestTwentyWhileTheOpenListGrows) {
    logInAs("雅典娜");
    openChat();
    for (int line = 1; line <= 21; ++line) hear(WORLD, "赫拉", std::to_string(line));
    EXPECT_EQ(panel()->rows().size(), 21U);
    ASSERT_EQ(feature().wordChannel.size(), 20U);
    EXPECT_EQ(feature().wordChannel.front().msg, "2");
    tap(kPrivateTab);
    // Going to another tab and back redraws the list from the history, which is how it comes down
    // to twenty rows.
    tap(kWorldTab);
    ASSERT_EQ(panel()->rows().size(), 20U);
    EXPECT_EQ(panel()->rows().front()->get(kText)->shownText(), "赫拉: 2");
    // Empties the history as well as the list.
    tap(kClear);
    EXPECT_TRUE(feature().wordChannel.empty());
    EXPECT_TRUE(panel()->rows().empty());
}

TEST_F(ChatTest, TheOwnRowsStandAtTheListsRightEndTheOthersAtItsLeft) {
    logInAs("雅典娜");
    openChat();
    hear(WORLD, "赫拉", "早");
    // Placed between two lines from somebody else, so that the order of left and right rows is
    // checked too.
    write("早安");
    hear(WORLD, "赫拉", "你好");
    // Drawing the channel again, own row and all, keeps what is being typed.
    widget<gui::CursorTextField>(kInput)->setText("还没说完");
    // The redraw passes over an own row. The field is emptied when an own line arrives, and
    // drawing that line again must not do the same.
    tap(kPrivateTab);
    tap(kWorldTab);
    EXPECT_EQ(widget<gui::CursorTextField>(kInput)->text(), "还没说完");
    ASSERT_EQ(panel()->rows().size(), 3U);
    std::vector<float> places;
    for (const auto& row : panel()->rows()) places.push_back(row->position().x);
    // 458 is the list's whole width, yet the own row lies inside the list: it is placed by its
    // right end, the others by their left.
    EXPECT_THAT(places, ElementsAre(0, 458, 0));
    const auto list = widget<gui::ScrollView>(kMessages);
    EXPECT_EQ(list->content()->size().width, 458);
    // Both kinds of row lie inside the list.
    for (const auto& row : panel()->rows()) {
        EXPECT_GE(row->worldBounds().x, list->worldBounds().x - 0.01f);
        EXPECT_LE(row->worldBounds().right(), list->worldBounds().right() + 0.01f);
    }
}

TEST_F(ChatTest, PrivateMessagesFileByPartnerAndLightTheirDots) {
    logInAs("雅典娜");
    hear(PRIVATE_CHAT, "赫拉", "在吗");
    EXPECT_TRUE(feature().isPrivate);
    EXPECT_TRUE(shown(city::tag::kChatBadge));
    openChat();
    // Opening the panel puts out the city's badge, while the dot on the private tab waits until
    // that tab is opened.
    EXPECT_FALSE(shown(city::tag::kChatBadge));
    EXPECT_TRUE(shown(kPrivateDot));
    tap(kPrivateTab);
    EXPECT_FALSE(shown(kPrivateDot));
    // With nobody chosen yet, the tab shows the partner who wrote.
    EXPECT_EQ(feature().alonePlayerName, "赫拉");
    ASSERT_EQ(panel()->rows().size(), 1U);
    // Another partner's message makes a conversation of its own, and no row here.
    hear(PRIVATE_CHAT, "阿波罗", "你好");
    EXPECT_EQ(panel()->rows().size(), 1U);
    ASSERT_EQ(feature().aloneChannelPlayer.size(), 2U);
    // On the private tab a message from another partner lights no dot; on the world tab, below, it
    // does.
    EXPECT_FALSE(shown(kPrivateDot));
    tap(kWorldTab);
    hear(PRIVATE_CHAT, "阿波罗", "还在吗");
    EXPECT_TRUE(shown(kPrivateDot));
    // Partners stand in the order in which they first wrote, so index 1 is the second one, and the
    // new line joined that conversation.
    EXPECT_EQ(feature().aloneChannelPlayer[1].msgArr.size(), 2U);
}

TEST_F(ChatTest, APrivateConversationKeepsItsLatestTwentyLikeTheChannels) {
    logInAs("雅典娜");
    // Of 25 lines the last twenty remain, from 6 to 25.
    for (int line = 1; line <= 25; ++line) hear(PRIVATE_CHAT, "赫拉", std::to_string(line));
    hear(PRIVATE_CHAT, "阿波罗", "你好");
    const auto* conversation = feature().conversationWith("赫拉");
    ASSERT_TRUE(conversation);
    std::vector<std::string> latest;
    for (int line = 6; line <= 25; ++line) latest.push_back(std::to_string(line));
    EXPECT_THAT(texts(conversation->msgArr), ElementsAreArray(latest));
    // The limit holds for a partner, not for all private lines together: one more from elsewhere
    // pushes nothing out.
    EXPECT_THAT(texts(feature().conversationWith("阿波罗")->msgArr), ElementsAre("你好"));

    openChat();
    tap(kPrivateTab);
    ASSERT_EQ(feature().alonePlayerName, "赫拉");
    ASSERT_EQ(panel()->rows().size(), 20U);
    EXPECT_EQ(panel()->rows().front()->get(kText)->shownText(), "赫拉: 6");
    EXPECT_EQ(panel()->rows().back()->get(kText)->shownText(), "赫拉: 25");
    // The open list grows as the world's does; the conversation drops its oldest.
    hear(PRIVATE_CHAT, "赫拉", "26");
    EXPECT_EQ(panel()->rows().size(), 21U);
    ASSERT_EQ(conversation->msgArr.size(), 20U);
    EXPECT_EQ(conversation->msgArr.front().msg, "7");
    // Leaves the tab and comes back, so that the list is drawn anew from the twenty lines kept.
    tap(kWorldTab);
    tap(kPrivateTab);
    ASSERT_EQ(panel()->rows().size(), 20U);
    EXPECT_EQ(panel()->rows().front()->get(kText)->shownText(), "赫拉: 7");
    EXPECT_EQ(panel()->rows().back()->get(kText)->shownText(), "赫拉: 26");
}

TEST_F(ChatTest, TheOwnPrivateCopyGoesToThePartnerItWasSentTo) {
    logInAs("雅典娜");
    const std::string first = residentName(0), second = residentName(1);
    openChat();
    feature().privateChatName(first);
    widget<gui::CursorTextField>(kInput)->setText("给第一位");
    // Fired directly, with no wait, so that the switch on the next statement happens before the
    // server's copy can arrive.
    widget(kSend)->fire();
    // The player switches before the copy arrives.
    feature().privateChatName(second);
    // Long enough for the copy and for the resident's answer, which are counted together below.
    wait(3);
    const auto* toFirst = feature().conversationWith(first);
    ASSERT_TRUE(toFirst);
    ASSERT_FALSE(toFirst->msgArr.empty());
    EXPECT_EQ(toFirst->msgArr.front().msg, "给第一位");
    EXPECT_EQ(toFirst->msgArr.front().name, "雅典娜");
    // The resident answers in the same conversation.
    EXPECT_EQ(toFirst->msgArr.size(), 2U);
    // Choosing a partner already makes a conversation, so there is one to look at, and it must be
    // empty.
    EXPECT_TRUE(feature().conversationWith(second)->msgArr.empty());
}

TEST_F(ChatTest, TheSpeakerMenuOpensAPrivateTalkOrAsksForFriendship) {
    logInAs("雅典娜");
    openChat();
    const std::string speaker = residentName(2);
    hear(WORLD, speaker, "有人组队吗[5]");
    ASSERT_EQ(panel()->rows().size(), 1U);
    // The head and the input area click as the panel's buttons do; the menu's buttons act in silence.
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(kInputArea); }), 1);
    EXPECT_EQ(support::clicksOf(*this, [&] { tapNode(panel()->rows().front()->get(kHead)); }), 1);
    ASSERT_TRUE(shown(kSpeakerMenu));
    // The menu asks at once: the limit on friends is the friends panel's own.
    game().feature<friends::Friends>().friendCount = 30;
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(kAddFriend); }), 0);
    EXPECT_EQ(socket().sent().last<CTSAddFriend>(code::FRIENDS_ADD_MESSAGE).friendname(), speaker);
    EXPECT_EQ(std::ranges::count(sentSinceLogin(), code::FRIENDS_ADD_MESSAGE), 1) << "one tap asks once";
    EXPECT_FALSE(shown(kSpeakerMenu));
    wait(0.5);
    // The server's answer may bring up an alert that would take the next taps, so it is dismissed
    // if it is there.
    if (sees("确定")) tapText("确定");

    // Asking for friendship closed the menu, so the head is tapped again for the other button.
    tapNode(panel()->rows().front()->get(kHead));
    tap(kPrivateChat);
    EXPECT_EQ(feature().curChannel, PRIVATE_CHAT);
    EXPECT_EQ(feature().alonePlayerName, speaker);
    // A touch elsewhere closes the menu.
    tap(kPrivateTab);
    wait(0.3);
    EXPECT_FALSE(shown(kSpeakerMenu));
}

TEST_F(ChatTest, TheGuildTabNeedsAGuildButLosingTheGuildLeavesTheChannelShown) {
    logInAs("雅典娜");
    openChat();
    tap(kGuildTab);
    EXPECT_TRUE(sees("请先加入公会"));
    // The refused tab leaves the channel as it was.
    EXPECT_EQ(feature().curChannel, WORLD);
    feature().setGuild(true);
    tap(kGuildTab);
    ASSERT_EQ(feature().curChannel, GUILD);
    feature().setGuild(false);
    // A few frames for the panel to react, if it were to leave the channel.
    frames(2);
    EXPECT_EQ(feature().curChannel, GUILD);
}

TEST_F(ChatTest, TheSpeakerMenuOfTheLowestRowStaysWholeOnScreen) {
    logInAs("雅典娜");
    openChat();
    // Six lines, so that the last row lies low in the list and its menu has little room below.
    for (int index = 0; index < 6; ++index) hear(WORLD, residentName(index), "第" + std::to_string(index) + "句");
    const std::string speaker = residentName(5);
    tapNode(panel()->rows().back()->get(kHead));
    ASSERT_TRUE(shown(kSpeakerMenu));
    for (const gui::Tag button : {kPrivateChat, kAddFriend}) {
        const auto box = widget(button)->worldBounds();
        // y grows upward: the button must end above 0 and below the screen's height.
        EXPECT_GE(box.y, 0) << button.value;
        EXPECT_LE(box.y + box.height, context().engine.screenSize().height) << button.value;
    }
    // A button that is in sight must also work, and for the row whose head was tapped.
    tap(kAddFriend);
    EXPECT_EQ(socket().sent().last<CTSAddFriend>(code::FRIENDS_ADD_MESSAGE).friendname(), speaker);
}

TEST_F(ChatTest, EmoticonsAreChosenFromThePickerAndDrawnInTheBubble) {
    logInAs("雅典娜");
    openChat();
    tap(kPhiz);
    ASSERT_TRUE(panel()->picker());
    // A picture's tag is its number, so tag 7 writes "[7]".
    tapNode(panel()->picker()->get(gui::Tag{7}));
    EXPECT_EQ(widget<gui::CursorTextField>(kInput)->text(), "[7]");
    // Choosing hides the picker without destroying it, so the same one is shown again below.
    EXPECT_FALSE(panel()->picker()->isVisible());
    tap(kPhiz);
    EXPECT_TRUE(canTap(panel()->picker()->get(gui::Tag{42})));
    // A second tap on the button puts the picker away, before the text is sent.
    tap(kPhiz);
    // write() replaces the field's text, so the code that was picked is read out first and sent
    // along.
    write(widget<gui::CursorTextField>(kInput)->text() + "好");
    ASSERT_EQ(panel()->rows().size(), 1U);
    const auto row = panel()->rows().front();
    const auto label = row->get<gui::Label>(kText);
    // In the label the code gives way to blanks that keep room for the picture.
    EXPECT_EQ(label->shownText(), chat::codeBlanks(context().engine, label->style()) + " 好");
    EXPECT_EQ(row->get(kBubble)->children().size(), 2U); // the text and the picture
}

TEST_F(ChatTest, WithThePanelClosedAMessageRisesOverTheCityAndLightsTheDot) {
    logInAs("雅典娜");
    hear(65535, "系统", "服务器将在十分钟后维护", "维护");
    wait(0.3);
    ASSERT_TRUE(shown(kPromptLine));
    EXPECT_TRUE(sees("系统"));
    EXPECT_TRUE(shown(city::tag::kChatBadge));
    // The line on channel 65535 rises over the city but is not filed in the world's history.
    EXPECT_TRUE(feature().wordChannel.empty());
    hear(1, "赫拉", "[3][4]");
    wait(0.3);
    EXPECT_TRUE(sees("1"));
    // Long enough for the prompt to go by itself.
    wait(3.5);
    EXPECT_FALSE(shown(kPromptLine));
    openChat();
    hear(WORLD, "赫拉", "开着的时候");
    // With the panel open the line is in the list, so neither the prompt nor the badge appears.
    EXPECT_FALSE(shown(kPromptLine));
    EXPECT_FALSE(shown(city::tag::kChatBadge));
}

TEST_F(ChatTest, ALongSendersNameOverTheCityEndsBeforeTheTextBegins) {
    logInAs("雅典娜");
    hear(WORLD, "格雷森鲁珀特", "爬塔爬到手软");
    wait(0.3);
    const auto name = widget<gui::Label>(kFromName);
    ASSERT_EQ(name->text(), "格雷森鲁珀特");
    // The text begins at the left edge of kPanelRoot, and the name must have ended by there.
    EXPECT_LE(name->worldBounds().right(), widget(kPanelRoot)->worldBounds().x);
}

TEST_F(ChatTest, TheBackKeyClosesThePanelAndNotTheGame) {
    logInAs("雅典娜");
    openChat();
    pressBack();
    wait(0.5);
    EXPECT_FALSE(panel());
    // The question about leaving the game must not appear: the panel has used up the key.
    EXPECT_FALSE(sees("主神，这就要离开神界了吗？"));
    // With the panel gone the key is the city's again.
    openChat();
    tap(kClose);
    wait(0.5);
    EXPECT_FALSE(panel());
}

TEST_F(ChatTest, AnotherPlayerLoggingInFindsNoneOfTheEarlierTalk) {
    logInAs("雅典娜");
    hear(PRIVATE_CHAT, "赫拉", "秘密");
    hear(WORLD, "赫拉", "公开");
    // Goes back to the login scene and enters again: with a null name as the same player,
    // otherwise with a new account under that name.
    const auto logInAgainAs = [this](const char* name) {
        context().navigator.go(core::route::ReturnToLogin{});
        waitUntil([this] { return game().feature<login::Login>().isInLoginScene(); });
        wait(1);
        // A notice may lie over the login scene and would take the tap on the enter button.
        if (offers("btn_OK")) tap("btn_OK");
        if (name != nullptr) {
            prepareAccount({.level = 20, .edit = [name](auto& account) { account.mutable_member()->set_name(name); }});
        }
        tap(login::tag::scene::kEnter);
        // The ticker alone is not enough: the login's queue has to be through as well before the
        // chat is looked at.
        waitUntil([this] { return context().ticker.running() && !context().session.loginQueueRuns; });
        wait(2);
    };
    // The talk survives this login and is gone after the next, so it is the change of player that
    // clears it, not the return to the login scene.
    logInAgainAs(nullptr);
    EXPECT_EQ(feature().aloneChannelPlayer.size(), 1U);
    EXPECT_EQ(feature().wordChannel.size(), 1U);
    logInAgainAs("阿尔忒弥斯");
    EXPECT_EQ(player().member.name, "阿尔忒弥斯");
    EXPECT_TRUE(feature().aloneChannelPlayer.empty());
    EXPECT_TRUE(feature().wordChannel.empty());
    EXPECT_FALSE(feature().isPrivate);
}

class PrivateChatTest : public ChatTest {
protected:
    // A second client beside the fixture's own. As a member of the derived class it is built after
    // the fixture it refers to and destroyed before it. Whatever it reports through the callback
    // fails the test, so trouble on the partner's side does not pass unseen.
    std::optional<support::Driver> partner{
        std::in_place, *this, [](std::string_view line) { ADD_FAILURE() << "the partner's client: " << line; }};
};

TEST_F(PrivateChatTest, AnAnswerFromThePrivateTabReachesTheSpeaker) {
    logInAs("雅典娜");
    partner->logIn({.level = 20, .edit = [](auto& account) { account.mutable_member()->set_name("赫拉"); }});
    CTSChatMessage line;
    line.set_channel(PRIVATE_CHAT);
    line.set_msg("在吗");
    line.set_target("雅典娜");
    // Sent through the partner's socket without a panel; unlike hear(), this goes through the
    // server's own handling of a chat line.
    partner->context().socket.send(code::CHAT_CHAT_MESSAGE, line);
    waitUntil([&] { return feature().conversationWith("赫拉") != nullptr; }, 2);
    openChat();
    tap(kPrivateTab);
    ASSERT_EQ(panel()->rows().size(), 1U);
    const auto head = panel()->rows().front()->get(kHead);
    tapNode(head);
    ASSERT_TRUE(shown(kSpeakerMenu));
    // Here the menu holds only the add-friend button, where a whole menu hung 55 right of the head and 20 below it
    // holds it; the card rises above it as far as above its first button.
    EXPECT_FALSE(shown(kPrivateChat));
    EXPECT_TRUE(offers(kAddFriend));
    // A complete menu loaded from the same layout serves as the measure: placed by the head as the
    // real one would be, it tells where the button belongs.
    const auto whole = gui::load(engine(), "newSource/chatSelItem.json");
    whole->setPosition(head->toWorld() + gui::Vec2{55, -20});
    const gui::Rect expected = whole->get(kAddFriend)->worldBounds();
    const gui::Rect button = widget(kAddFriend)->worldBounds();
    EXPECT_NEAR(button.x, expected.x, 0.01f);
    EXPECT_NEAR(button.y, expected.y, 0.01f);
    const gui::Rect card = widget(kSpeakerMenu)->children().front().as<gui::Widget>()->worldBounds();
    // Uniting the card with a box inside it changes nothing, so equality means that the button
    // lies wholly on the card.
    EXPECT_EQ(card.united(button), card);
    // The space a whole menu keeps above its first button. The card must keep as much above its
    // one button.
    const float rim = whole->worldBounds().top() - whole->get(kPrivateChat)->worldBounds().top();
    EXPECT_NEAR(card.top() - button.top(), rim, 0.01f);
    tap(kInputArea);
    EXPECT_FALSE(shown(kSpeakerMenu));
    write("我在");
    // Counts this client's socket alone; the partner's line went out through its own.
    ASSERT_EQ(socket().sent().count(code::CHAT_CHAT_MESSAGE), 1);
    EXPECT_EQ(socket().sent().last<CTSChatMessage>(code::CHAT_CHAT_MESSAGE).target(), "赫拉");
    // The partner's own copy of its line came first.
    partner->waitUntil([&] { return partner->socket().received().count(code::CHAT_CHAT_MESSAGE) == 2; }, 2);
    EXPECT_EQ(partner->socket().received().last<STCChatMessage>(code::CHAT_CHAT_MESSAGE).msg(), "我在");
    EXPECT_EQ(panel()->rows().size(), 2U);
}

} // namespace
