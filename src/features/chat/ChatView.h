#pragma once

#include <string>
#include <vector>

#include "gui/Root.h"

namespace gui {
class CursorTextField;
class ScrollView;
} // namespace gui

namespace chat {

class Chat;
struct playerTalk;

/// The chat panel: one channel at a time, the message field with its emoticon picker, and a menu for each speaker.
/// What it shows comes from the chat, which goes on hearing messages while the panel is closed.
class ChatView : public gui::Root {
public:
    ChatView(engine::Engine& engine, Chat& chat);

    void showWordChannel();
    void showGuildChannel();
    void showAloneChannel(const std::string& name);
    /// A message of the channel that is shown.
    void addRow(const playerTalk& talk);
    void showPrivateDot();
    void closeMenu();

    /// The rows, oldest first.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }
    gui::Ref<gui::Widget> picker() const { return m_phizView; }

    static constexpr float kListWidth = 458;

protected:
    void entered() override;
    void exited() override;

private:
    void showChannel(int channel, const std::string& name);
    void appendRow(const playerTalk& talk);
    void selectChannel(int channel);
    void placeRows();
    void showphiz();
    void addPhiz(int number);
    void clearMsg();
    void closeChat();
    void selChatItem(const gui::Ref<gui::Widget>& head, const std::string& name, bool isPrivate);
    void privateChat(const std::string& name);
    void addFriend(const std::string& name);

    Chat& m_chat;
    gui::Ref<gui::ScrollView> m_scroll;
    gui::Ref<gui::Widget> m_holder;
    gui::Ref<gui::CursorTextField> m_input;
    gui::Ref<gui::Widget> m_phizView;
    engine::Ref<gui::Widget> m_chatSelItem;
    std::vector<gui::Ref<gui::Widget>> m_rows;
    /// Of all rows together.
    float m_rowsHeight = 0;
};

} // namespace chat
