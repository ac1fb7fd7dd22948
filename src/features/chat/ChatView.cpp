#include "features/chat/ChatView.h"

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatRows.h"
#include "features/chat/ChatTags.h"
#include "gui/Gui.h"
#include "protocol/chat.pb.h"

namespace chat {
namespace {

using namespace tag;
using proto::chat::GUILD;
using proto::chat::PRIVATE_CHAT;
using proto::chat::WORLD;

constexpr const char* kJoinGuildFirst = "请先加入公会";
constexpr gui::Vec2 kMenuOffset{55, -75}, kPrivateMenuOffset{55, -20};
constexpr float kMenuMargin = 4;
constexpr int kMenuZ = 100;

} // namespace

ChatView::ChatView(engine::Engine& engine, Chat& chat)
    : Root(engine, "newSource/newChatView.json"),
      m_chat(chat),
      m_scroll(get<gui::ScrollView>(kMessages)),
      m_holder(m_scroll->content()->add<gui::Widget>()),
      m_input(get<gui::CursorTextField>(kInput)) {
    get(kWorldTab)->onClick([this] { selectChannel(WORLD); });
    get(kGuildTab)->onClick([this] { selectChannel(GUILD); });
    get(kPrivateTab)->onClick([this] { selectChannel(PRIVATE_CHAT); });
    get(kSend)->onClick([this] { m_chat.sendmsg(m_input->text()); });
    // Enter sends as the button does; while the input method composes, Enter is its own.
    m_input->onSubmit([this] { m_chat.sendmsg(m_input->text()); });
    get(kPhiz)->onClick([this] { showphiz(); });
    get(kClear)->onClick([this] { clearMsg(); });
    get(kClose)->onClick([this] { closeChat(); });
    core::backTaps(*this, {get(kClose)});
    // A tap on the input area starts typing, with the click of every panel button; on the field itself the
    // caret goes where the finger lifted.
    get(kInputArea)->onClick([this] { m_input->openIME(); });
    m_input->onClick([] {});
    get(kGuildDot)->setVisible(false);
    get(kPrivateDot)->setVisible(m_chat.isPrivate);

    // Any touch closes the speaker menu, and goes on to where it was meant.
    const auto catcher = add<gui::Widget>();
    catcher->setSize(engine.screenSize());
    catcher->setAnchor({0, 0});
    catcher->setSwallowsTouches(false);
    catcher->setZ(kMenuZ);
    catcher->onTouch([this](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::PushDown) closeMenu();
    });
    showWordChannel();
}

void ChatView::entered() {
    Root::entered();
    m_chat.panelEntered();
}

void ChatView::exited() {
    closeMenu();
    m_chat.panelLeft();
    Root::exited();
}

void ChatView::showWordChannel() {
    showChannel(WORLD, {});
}

void ChatView::showGuildChannel() {
    showChannel(GUILD, {});
}

void ChatView::showAloneChannel(const std::string& name) {
    showChannel(PRIVATE_CHAT, name);
}

void ChatView::showChannel(int channel, const std::string& name) {
    if (m_chat.curChannel == channel && (channel != PRIVATE_CHAT || m_chat.alonePlayerName == name)) return;
    m_holder->removeAllChildren();
    m_rows.clear();
    m_rowsHeight = 0;
    m_chat.curChannel = channel;
    if (channel == PRIVATE_CHAT) m_chat.alonePlayerName = name;
    const auto draw = [this](const auto& talks) {
        for (const playerTalk& talk : talks) appendRow(talk);
    };
    if (channel == WORLD) draw(m_chat.wordChannel);
    if (channel == GUILD) draw(m_chat.guildChannel);
    if (channel == PRIVATE_CHAT) {
        if (const alonePlayer* conversation = m_chat.conversationWith(name)) draw(conversation->msgArr);
    }
    placeRows();
    for (const auto& [tab, shown] : {std::pair{kWorldTab, WORLD}, {kGuildTab, GUILD}, {kPrivateTab, PRIVATE_CHAT}}) {
        get(tab)->setBright(shown != channel);
    }
}

void ChatView::addRow(const playerTalk& talk) {
    appendRow(talk);
    // The server's copy of what was typed: the input has been said.
    if (talk.name == m_chat.playerName()) m_input->setText("");
}

void ChatView::appendRow(const playerTalk& talk) {
    const bool isOwn = talk.name == m_chat.playerName();
    const auto row = creatChatMsg(m_chat.context, m_chat.playerName(), talk.name, talk.pic, talk.msg,
                                  [this, name = talk.name](const gui::Ref<gui::Widget>& head) {
                                      selChatItem(head, name, m_chat.curChannel == PRIVATE_CHAT);
                                  });
    m_holder->addChild(row);
    // Each row takes the height its bubble needs, one under the other.
    row->setPosition(isOwn ? kListWidth : 0, -m_rowsHeight - row->size().height / 2);
    m_rowsHeight += row->size().height;
    m_rows.push_back(row);
    placeRows();
}

/// The newest row stays in view.
void ChatView::placeRows() {
    const float height = std::max(m_scroll->size().height, m_rowsHeight);
    m_scroll->setContentSize({kListWidth, height});
    m_holder->setPosition(0, height);
    m_scroll->scrollToBottom();
}

void ChatView::showPrivateDot() {
    get(kPrivateDot)->setVisible(true);
}

void ChatView::selectChannel(int channel) {
    if (channel == WORLD) return showWordChannel();
    if (channel == GUILD) {
        if (!m_chat.hasGuild()) return m_chat.context.toasts.create(kJoinGuildFirst);
        return showGuildChannel();
    }
    get(kPrivateDot)->setVisible(false);
    if (!m_chat.aloneChannelPlayer.empty() && m_chat.alonePlayerName.empty()) {
        return showAloneChannel(m_chat.aloneChannelPlayer.front().name);
    }
    showAloneChannel(m_chat.alonePlayerName);
}

void ChatView::showphiz() {
    if (m_phizView) {
        const bool shown = !m_phizView->isVisible();
        m_phizView->setVisible(shown);
        m_phizView->setTouchGateOpen(shown);
        return;
    }
    m_phizView = gui::loadInto(*get(kFrame), "newSource/chatpanel.json");
    for (int number = 1; number <= kPhizCount; ++number) {
        m_phizView->get(gui::Tag{number})->onClick([this, number] { addPhiz(number); });
    }
}

void ChatView::addPhiz(int number) {
    m_input->setText(m_input->text() + "[" + std::to_string(number) + "]");
    m_phizView->setVisible(false);
    m_phizView->setTouchGateOpen(false);
}

void ChatView::clearMsg() {
    m_holder->removeAllChildren();
    m_rows.clear();
    m_rowsHeight = 0;
    placeRows();
    if (m_chat.curChannel == WORLD) m_chat.wordChannel.clear();
    if (m_chat.curChannel == GUILD) m_chat.guildChannel.clear();
    if (m_chat.curChannel == PRIVATE_CHAT) {
        if (alonePlayer* conversation = m_chat.conversationWith(m_chat.alonePlayerName)) conversation->msgArr.clear();
    }
}

void ChatView::closeChat() {
    m_chat.curChannel = 0;
    m_chat.alonePlayerName.clear();
    m_input->closeIME();
    removeFromParent();
}

void ChatView::closeMenu() {
    m_chatSelItem.remove();
}

/// The menu's buttons act on the first touch that reaches them, before the catcher's closing is seen.
void ChatView::selChatItem(const gui::Ref<gui::Widget>& head, const std::string& name, bool isPrivate) {
    closeMenu();
    const auto layer = m_chat.context.engine.runningScene()->add<gui::Widget>();
    layer->setName(kSpeakerMenu);
    layer->setZ(kMenuZ + 1);
    m_chatSelItem = layer;
    const auto menu = gui::loadInto(*layer, "newSource/chatSelItem.json");
    menu->setPosition(head->toWorld() + (isPrivate ? kPrivateMenuOffset : kMenuOffset));
    const auto privateButton = menu->get(kPrivateChat);
    privateButton->setVisible(!isPrivate);
    privateButton->setTouchable(!isPrivate);
    const auto friendButton = menu->get(kAddFriend);
    if (isPrivate) {
        // The add-friend button alone stays where the menu puts it; the card gives up the private button's part.
        const float gap = privateButton->position().y - friendButton->position().y;
        menu->setSize(menu->size().width, menu->size().height - gap);
        menu->setY(menu->position().y - gap);
        friendButton->setY(privateButton->position().y);
    }
    // Under the lowest rows the menu would hang off the screen: it rises until it is whole.
    const float lowest = menu->size().height + kMenuMargin;
    if (menu->position().y < lowest) menu->setY(lowest);
    // Only the touch's start: its end would come to the removed menu and act a second time.
    privateButton->onTouch([this, name](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::PushDown) privateChat(name);
    });
    friendButton->onTouch([this, name](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::PushDown) addFriend(name);
    });
    if (isPrivate) showAloneChannel(name);
}

void ChatView::privateChat(const std::string& name) {
    closeMenu();
    m_chat.openConversation(name);
    showAloneChannel(name);
}

void ChatView::addFriend(const std::string& name) {
    m_chat.addFriend(name);
    closeMenu();
}

} // namespace chat
