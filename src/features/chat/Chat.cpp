/*
 * Sends chat messages, files those that arrive into histories by channel or partner, and shows a
 * short line over the city while the panel is closed. A sent message is not filed at once: its
 * channel and target wait in m_sent until the server's copy comes back, which then takes the
 * oldest waiting entry. The histories, the world channel's wait and the marks for news live here
 * and outlast the panel, which gets a new row only when it shows the matching conversation.
 */
#include "features/chat/Chat.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/Social.h"
#include "engine/Actions.h"
#include "features/chat/ChatRows.h"
#include "features/chat/ChatTags.h"
#include "features/chat/ChatView.h"
#include "features/city/City.h"
#include "features/city/scene/MainScene.h"
#include "gui/Gui.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Emoticons.h"

namespace chat {
namespace {

using namespace proto::chat;
namespace act = engine::act;

constexpr int kCooldownText = 6003170;
constexpr const char* kEmpty = "请输入聊天内容";
constexpr const char* kBlank = "聊天内容不能为空";
constexpr int kLineZ = 99999;
constexpr float kLineX = 90, kLineBelow = -40, kLineUp = 40;
constexpr float kRunSize = 16;
/// A run of text after an emoticon starts this far from the emoticon's left edge.
constexpr float kPictureStep = 50;

// Counts the space and the characters from tab to carriage return. Bytes of a multi-byte character
// do not match. An empty text would also pass, which is why sendmsg() tests for that first, with
// its own message.
bool isBlank(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string channelLabel(int channel) {
    switch (channel) {
        case MASTER: return "系统";
        case GUILD: return "公会";
        case WORLD: return "世界";
        case PRIVATE_CHAT: return "私聊";
        default: return std::to_string(channel);
    }
}

// Drops the oldest entry once the history is full. A test for equality is enough because entries
// are added one at a time.
void keepRecent(std::deque<playerTalk>& history, playerTalk talk) {
    if (history.size() == Chat::kHistory) history.pop_front();
    history.push_back(std::move(talk));
}

} // namespace

Chat::Chat(core::Context& context, player::Player& player, city::City& city)
    : context(context), m_player(player), m_city(city) {
    context.navigator.on<core::route::Chat>([this] { create(); });
    context.socket.bind<STCChatMessage>(proto::code::CHAT_CHAT_MESSAGE,
                                        [this](const auto& message) { sendMsgCallBack(message); });
    // A refused send will have no copy: it goes from the sends that wait.
    context.socket.bind<proto::error::ExceptionRes>(proto::code::EXCEPTION_MSG, [this](const auto& report) {
        // Takes the oldest entry, on the footing that sends are answered in their order. Left in
        // place, it would be matched to the copy of a later message.
        if (report.transid() == proto::code::CHAT_CHAT_MESSAGE && !m_sent.empty()) m_sent.pop_front();
    });
    m_onMember = player.memberReceived.connect([this] { forgetIfAnotherPlayer(); });
    // The histories are not touched at logout; whether they may stay is decided when the next
    // player is known.
    m_onLogout = context.session.loggedOut.connect([this] { m_sent.clear(); });
}

engine::Ref<ChatView> Chat::panel() const {
    return gui::whileRunning(m_panel);
}

void Chat::create() {
    m_panel.remove();
    m_panel = context.engine.runningScene()->add<ChatView>(*this);
}

// Makes sure of a panel and of a conversation before the panel is told to show it, so a partner
// without any messages yet works too.
void Chat::privateChatName(const std::string& name) {
    if (!m_panel.isRunning()) create();
    m_panel->closeMenu();
    openConversation(name);
    m_panel->showAloneChannel(name);
}

// Null when there is no conversation of that name. The pointer leads into the container itself, so
// use it before conversations are added or cleared.
alonePlayer* Chat::conversationWith(const std::string& name) {
    const auto found = std::ranges::find(aloneChannelPlayer, name, &alonePlayer::name);
    return found != aloneChannelPlayer.end() ? &*found : nullptr;
}

// Looks before it adds, so a name does not get a second conversation.
alonePlayer& Chat::openConversation(const std::string& name) {
    if (alonePlayer* known = conversationWith(name)) return *known;
    return aloneChannelPlayer.emplace_back(alonePlayer{name, {}});
}

const std::string& Chat::playerName() const {
    return m_player.member.name;
}

// The text is checked before the world channel's wait, so a refused text does not start one. The
// wait begins with the send, not with the server's answer.
void Chat::sendmsg(const std::string& text) {
    if (text.empty()) return context.toasts.create(kEmpty);
    if (isBlank(text)) return context.toasts.create(kBlank);
    if (curChannel == WORLD) {
        if (cd_outTime > 0) return context.toasts.create(context.texts.format(kCooldownText, cd_outTime));
        cd_outTime = kWorldCooldown;
        showCDTime();
    }
    CTSChatMessage request;
    request.set_channel(curChannel);
    request.set_msg(text);
    if (curChannel == PRIVATE_CHAT) request.set_target(alonePlayerName);
    // The target is noted now, since the player may have turned to another conversation when the
    // copy arrives.
    m_sent.push_back({curChannel, curChannel == PRIVATE_CHAT ? alonePlayerName : std::string()});
    context.socket.send(proto::code::CHAT_CHAT_MESSAGE, request);
}

void Chat::panelEntered() {
    isOpen = true;
    setChatNews(false);
}

// The mark for private messages is dropped here, while panelEntered() leaves it set as the panel
// opens.
void Chat::panelLeft() {
    isOpen = false;
    isPrivate = false;
    curChannel = 0;
}

// Matches an own copy with its send, files the message, then offers it to the line over the city.
// The entry is moved out before the pop, as filing still needs it.
void Chat::sendMsgCallBack(const STCChatMessage& message) {
    std::optional<Sent> sent;
    if (message.from() == playerName() && !m_sent.empty()) {
        sent = std::move(m_sent.front());
        m_sent.pop_front();
    }
    // A message with notice content goes into no history, yet can still appear as a line.
    if (message.noticeattr().content().empty()) fileMessage(message, sent ? &*sent : nullptr);
    showPromptChatText(message.channel(), message.from(), message.msg());
}

// World and guild messages go to their one history; private ones are filed by partner. Other
// channels are not kept. The panel gets a row only if it shows that very channel, and for private
// talk that very partner.
void Chat::fileMessage(const STCChatMessage& message, const Sent* sent) {
    playerTalk talk{message.from(), message.headportrait(), message.msg()};
    const bool isOwn = message.from() == playerName();
    const bool showsHere = m_panel.isRunning() && curChannel == message.channel();
    switch (message.channel()) {
        case WORLD:
        case GUILD:
            keepRecent(message.channel() == WORLD ? wordChannel : guildChannel, talk);
            if (showsHere) m_panel->addRow(talk);
            return;
        case PRIVATE_CHAT: break;
        default: return;
    }
    // With the panel closed the city shows the news; with it open on another channel, the panel
    // shows a dot instead.
    if (!isOpen) {
        isPrivate = true;
        setChatNews(true);
    } else if (m_panel.isRunning() && curChannel != PRIVATE_CHAT) {
        m_panel->showPrivateDot();
    }
    // The own copy names no partner: it belongs to the send that it answers.
    const bool knowsTarget = isOwn && sent != nullptr && sent->channel == PRIVATE_CHAT;
    // For a message sent to A while the panel has since turned to B, the copy is filed under A and
    // adds no row. Without a matching send, an own copy is taken to belong to the partner now
    // chosen.
    const std::string partner = !isOwn ? message.from() : knowsTarget ? sent->target : alonePlayerName;
    alonePlayer* conversation = knowsTarget ? &openConversation(partner) : conversationWith(partner);
    if (conversation == nullptr) {
        // The first message of a new sender starts the conversation with that line. An own copy
        // with neither a known target nor a conversation is dropped.
        if (!isOwn) aloneChannelPlayer.push_back({partner, {std::move(talk)}});
        return;
    }
    keepRecent(conversation->msgArr, talk);
    if (showsHere && partner == alonePlayerName) m_panel->addRow(talk);
}

// The timer belongs to Chat, so closing the panel does not cut the wait short.
void Chat::showCDTime() {
    if (m_cdTimer.connected()) return;
    m_cdTimer = context.engine.scheduler().every(1, [this] { cd_updateTime(); });
}

// From 2 it goes to 1 and runs on; from 1 it reaches 0, stops the timer and lets the next world
// message go.
void Chat::cd_updateTime() {
    if (--cd_outTime > 0) return;
    cd_outTime = 0;
    m_cdTimer.disconnect();
}

void Chat::showPromptChatText(int channel, const std::string& from, const std::string& msg) {
    // The line needs the city on show, no fight and a closed panel.
    if (context.session.isfightScene || !m_city.scene() || isOpen) return;
    setChatNews(true);
    // A new message replaces the line still showing, so two do not overlap.
    m_curItem.remove();
    const auto scene = m_city.scene();
    const auto layer = scene->add<gui::Widget>();
    layer->setName(tag::kPromptLine);
    layer->setZ(kLineZ);
    m_curItem = layer;
    const auto line = gui::loadInto(*layer, "newSource/PromptChatItem.json");
    line->setTextOf(tag::kChannelLab, channelLabel(channel));
    line->setTextOf(tag::kFromName, from);

    const auto panelRoot = line->get(tag::kPanelRoot);
    engine::TextStyle style;
    style.size = kRunSize;
    style.color = engine::Color::rgb(0x5a3418);
    // Adds an empty text run whose left edge, at mid height, is the given point; the text is set
    // later.
    const auto addRun = [&](gui::Vec2 at) {
        const auto run = panelRoot->add<gui::Label>(std::string(), style);
        run->setAnchor({0, 0.5f});
        run->setPosition(at);
        return run;
    };
    auto run = addRun({0, 16});
    std::size_t rest = 0;
    // Each round writes the text before an emoticon, places its picture and opens a run behind it.
    // For "ab", a code of 4 characters and "cd", the first run gets "ab", rest becomes 2 + 4 = 6,
    // and "cd" is left for the last run.
    for (auto code = findCode(context.tables.phizDataInfo(), msg); code;
         code = findCode(context.tables.phizDataInfo(), msg, rest)) {
        // Must come before the picture is placed, as that uses the width of this text. A code at
        // the very start gives width 0, so its picture stands at 0 and the next run at 50.
        run->setText(msg.substr(rest, code->at - rest));
        // At its own size, the next run a step from its left edge.
        const auto picture = panelRoot->add<gui::Image>(*code->picture);
        picture->setAnchor({0, 0.5f});
        picture->setPosition(run->position().x + run->textSize().width, run->position().y);
        run = addRun({picture->position().x + kPictureStep, run->position().y});
        rest = code->at + code->length;
    }
    // What follows the last emoticon, or the whole message if there was none; empty when a code
    // ends it.
    run->setText(msg.substr(rest));

    layer->setPosition(kLineX, kLineBelow);
    // Rises from -40 to 40, waits, sinks back and hides, 3 seconds in all. The layer is hidden,
    // not removed; the next line removes it.
    layer->run(act::sequence(act::moveTo(0.2f, {kLineX, kLineUp}), act::delay(2.3f),
                             act::moveTo(0.2f, {kLineX, kLineBelow}), act::delay(0.3f), act::hide()));
}

// Several messages in a row signal the city once, since the mark is already set after the first.
void Chat::setChatNews(bool on) {
    if (m_city.news.hasChatNews == on) return;
    m_city.news.hasChatNews = on;
    m_city.news.changed();
}

/// The histories stay from one login of a player to the next, but are not for another player's eyes.
void Chat::forgetIfAnotherPlayer() {
    const player::Id id = m_player.member.id;
    // An id of 0 means that no player has been seen yet, so the first login clears nothing. Player
    // 7 after player 7 keeps the histories; player 8 after 7 starts with none.
    if (m_lastPlayer != 0 && id != m_lastPlayer) {
        wordChannel.clear();
        guildChannel.clear();
        aloneChannelPlayer.clear();
        alonePlayerName.clear();
        isPrivate = false;
    }
    m_lastPlayer = id;
}

// Only notes the fact; the guild's history stays as it is.
void Chat::setGuild(bool known) {
    m_hasGuild = known;
}

} // namespace chat
