#pragma once

#include <string>
#include <vector>

#include "protocol/chat.pb.h"
#include "widgets/Popup.h"

namespace friends {

class Friends;

/// A batch of players whom the server proposes as friends, each with an add button, and the buttons that add them
/// all or ask for another batch. A player who has become a friend keeps a dimmed add button.
class CommendFriendsView : public widgets::Popup {
public:
    CommendFriendsView(engine::Engine& engine, Friends& friends);

    void updateCommendFriendList(const std::vector<proto::chat::GroomFriendsGPB>& players);
    /// Dims the add buttons of the players who are friends now.
    void markFriends(const std::vector<proto::chat::FriendRowGPB>& friendList);

    /// The rows, top down.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }

    static constexpr float kLineHeight = 115;

private:
    Friends& m_friends;
    gui::Ref<gui::Widget> m_frame;
    std::vector<gui::Ref<gui::Widget>> m_rows;
};

} // namespace friends
