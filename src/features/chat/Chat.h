#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "base/Signal.h"
#include "engine/Ref.h"
#include "player/Records.h"

namespace core {
struct Context;
}

namespace player {
class Player;
}

namespace city {
class City;
}

namespace proto::chat {
class STCChatMessage;
}

namespace gui {
class Widget;
}

namespace chat {

class ChatView;

/// One message as the chat keeps it.
struct playerTalk {
    std::string name;
    int pic = 0;
    std::string msg;
};

/// A private conversation: its latest Chat::kHistory messages, oldest first.
struct alonePlayer {
    std::string name;
    std::deque<playerTalk> msgArr;
};

/// The chat: its channels' recent messages, which it keeps from one login of a player to the next, the world
/// channel's cooldown, the panel and the line that announces a message over the city.
class Chat {
public:
    /// Each channel and each private conversation keeps this many of its latest messages.
    static constexpr std::size_t kHistory = 20;
    static constexpr int kWorldCooldown = 30;

    Chat(core::Context& context, player::Player& player, city::City& city);

    /// Empty unless it is on screen.
    engine::Ref<ChatView> panel() const;
    /// Opens the panel on the conversation with that player, created when new.
    void privateChatName(const std::string& name);

    // What the panel draws from and changes.
    std::deque<playerTalk> wordChannel;
    std::deque<playerTalk> guildChannel;
    std::vector<alonePlayer> aloneChannelPlayer;
    int curChannel = 0;
    std::string alonePlayerName;
    bool isOpen = false;
    bool isPrivate = false;
    int cd_outTime = 0;

    /// Null when the player has no such conversation.
    alonePlayer* conversationWith(const std::string& name);
    alonePlayer& openConversation(const std::string& name);
    /// Refuses empty and blank texts and, on the world channel, a message within the cooldown.
    void sendmsg(const std::string& text);
    const std::string& playerName() const;
    bool hasGuild() const { return m_hasGuild; }
    /// Told by the guild, which keeps the player's guild record: whether there is one. Without it the guild tab is
    /// refused.
    void setGuild(bool known);

    void panelEntered();
    void panelLeft();

    /// The speaker menu asks for a friend; the friends feature sends the request and hears its answer.
    base::Signal<const std::string&> addFriend;

    core::Context& context;

private:
    struct Sent {
        int channel = 0;
        std::string target;
    };

    void create();
    void sendMsgCallBack(const proto::chat::STCChatMessage& message);
    void fileMessage(const proto::chat::STCChatMessage& message, const Sent* sent);
    void showCDTime();
    void cd_updateTime();
    void showPromptChatText(int channel, const std::string& from, const std::string& msg);
    void setChatNews(bool on);
    void forgetIfAnotherPlayer();

    player::Player& m_player;
    city::City& m_city;
    engine::Ref<ChatView> m_panel;
    engine::Ref<gui::Widget> m_curItem;
    /// The sends whose copy or refusal has yet to come, oldest first.
    std::deque<Sent> m_sent;
    player::Id m_lastPlayer = 0;
    bool m_hasGuild = false;
    base::Connection m_cdTimer;
    base::Connection m_onMember;
    base::Connection m_onLogout;
};

} // namespace chat
