/*
 * Gives the chat's code the numbers and names by which it finds widgets inside the loaded JSON
 * layouts. ChatView looks up the panel, picker and speaker menu through them, and creatChatMsg the
 * parts of a row. A tag's number has to match the one in its layout, and kLaidTags pairs the two
 * with the kind of widget expected.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the chat panel, its picker, its speaker menu, its rows and the line over the city.
namespace chat::tag {

constexpr gui::Tag kWorldTab{2162};
constexpr gui::Tag kGuildTab{2266};
constexpr gui::Tag kPrivateTab{2163};
constexpr gui::Tag kPrivateDot{3757};
constexpr gui::Tag kGuildDot{3758};
constexpr gui::Tag kFrame{2166};
constexpr gui::Tag kMessages{2175};
constexpr gui::Tag kInputArea{2167};
constexpr gui::Tag kInput{2171};
constexpr gui::Tag kPhiz{2169};
constexpr gui::Tag kSend{2168};
// Empties the shown channel's stored messages along with its rows, so they don't come back when
// the tab is chosen again.
constexpr gui::Tag kClear{2164};
constexpr gui::Tag kClose{2165};

/// The picker's buttons are tagged 1 to 42, each with its code's number.
constexpr gui::Tag kFirstPhiz{1};
// Bounds the loop that wires the picker: button 7 appends "[7]" to the input, and findCode later
// looks that code up among the emoticons.
constexpr int kPhizCount = 42;

constexpr gui::Tag kPrivateChat{11865};
constexpr gui::Tag kAddFriend{11866};

// Both row layouts use these three tags, so one lookup serves own and other players' rows.
constexpr gui::Tag kHead{2158};
constexpr gui::Tag kText{12163};
constexpr gui::Tag kBubble{2161};

constexpr auto kChannelLab = "channelLab";
constexpr auto kFromName = "fromName";
constexpr auto kPanelRoot = "panelRoot";
/// The speaker menu's layer and the line over the city, as the scene names them.
constexpr auto kSpeakerMenu = "chatSelItem";
constexpr auto kPromptLine = "promptChatLine";

// The picker is listed by its first and last buttons, 1 and 42; the last follows kPhizCount.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newChatView.json", kWorldTab, gui::Kind::Button},
    {"newSource/newChatView.json", kGuildTab, gui::Kind::Button},
    {"newSource/newChatView.json", kPrivateTab, gui::Kind::Button},
    {"newSource/newChatView.json", kPrivateDot, gui::Kind::Image},
    {"newSource/newChatView.json", kGuildDot, gui::Kind::Image},
    {"newSource/newChatView.json", kFrame, gui::Kind::Image},
    {"newSource/newChatView.json", kMessages, gui::Kind::Scroll},
    {"newSource/newChatView.json", kInputArea, gui::Kind::Image},
    {"newSource/newChatView.json", kInput, gui::Kind::TextField},
    {"newSource/newChatView.json", kPhiz, gui::Kind::Button},
    {"newSource/newChatView.json", kSend, gui::Kind::Button},
    {"newSource/newChatView.json", kClear, gui::Kind::Button},
    {"newSource/newChatView.json", kClose, gui::Kind::Button},
    {"newSource/chatpanel.json", kFirstPhiz, gui::Kind::Button},
    {"newSource/chatpanel.json", gui::Tag{kPhizCount}, gui::Kind::Button},
    {"newSource/chatSelItem.json", kPrivateChat, gui::Kind::Button},
    {"newSource/chatSelItem.json", kAddFriend, gui::Kind::Button},
    {"newSource/myChatItem.json", kHead, gui::Kind::Image},
    {"newSource/myChatItem.json", kText, gui::Kind::Label},
    {"newSource/myChatItem.json", kBubble, gui::Kind::Image},
    {"newSource/otherChatItem.json", kHead, gui::Kind::Image},
    {"newSource/otherChatItem.json", kText, gui::Kind::Label},
    {"newSource/otherChatItem.json", kBubble, gui::Kind::Image},
};

} // namespace chat::tag
