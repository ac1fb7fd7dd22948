/*
 * Shows the proposed players as rows in a popup and passes its buttons' clicks on to Friends.
 * Friends hands over each batch when the server answers, and the rows are then built anew. When
 * the friend list changes, the existing rows are only marked, matched by the player's name.
 */
#include "features/friends/CommendFriendsView.h"

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/friends/CommendFriendsTags.h"
#include "features/friends/Friends.h"
#include "gui/Gui.h"
#include "widgets/Decorations.h"

namespace friends {
namespace {

using namespace commend::tag;

// The top-left corner of the first row, within the frame.
constexpr gui::Vec2 kFirstRow{-165, 210};

} // namespace

// The empty note starts hidden, so that it does not show while the first batch is still awaited.
CommendFriendsView::CommendFriendsView(engine::Engine& engine, Friends& friends)
    : Popup(engine, "newSource/commendFriends.json"), m_friends(friends), m_frame(get(kFrame)) {
    get(kExit)->onClick([this] { m_friends.closeCommendFriend(); });
    core::backTaps(*this, {get(kExit)});
    get(kAddAll)->onClick([this] { m_friends.addAllCommendFriend(); });
    get(kAnother)->onClick([this] { m_friends.requestCommendFriend(); });
    get(kEmptyNote)->setVisible(false);
}

// Replaces the rows of the previous batch, dimmed buttons included. An empty batch leaves no rows
// and shows the note.
void CommendFriendsView::updateCommendFriendList(const std::vector<proto::chat::GroomFriendsGPB>& players) {
    for (const auto& row : m_rows) row->removeFromParent();
    m_rows.clear();
    for (std::size_t index = 0; index < players.size(); ++index) {
        const proto::chat::GroomFriendsGPB& player = players[index];
        const auto row = gui::loadInto(*m_frame, "newSource/commendFriendsItem.json");
        // Its bottom-left corner 115 lower for each row, the first highest.
        const gui::Vec2 corner{kFirstRow.x, kFirstRow.y - kLineHeight * static_cast<float>(index + 1)};
        // Turns the corner into the row's centre. The first row's corner is at y 210 - 115 = 95,
        // the second's at -20.
        row->setPosition(corner.x + row->size().width / 2, corner.y + row->size().height / 2);
        // markFriends finds the player by this name.
        row->setName(player.friendname());
        row->setTextOf(kLevel, std::to_string(player.fgrade()));
        row->setTextOf(kName, player.friendname());
        const auto head = row->get<gui::Image>(kHead);
        head->setImage(widgets::getHeadPic(m_friends.context, std::to_string(player.fheadpic())));
        head->setBright(player.isonline());
        row->setTextOf(kVipLevel, std::to_string(player.fvipgrade()));
        row->get(kAdd)->onClick([this, name = player.friendname()] { m_friends.clickAddCommendFriend(name); });
        m_rows.push_back(row);
    }
    get(kEmptyNote)->setVisible(players.empty());
}

// Only ever dims: a player who is missing from the list keeps the button as it is.
void CommendFriendsView::markFriends(const std::vector<proto::chat::FriendRowGPB>& friendList) {
    for (const auto& row : m_rows) {
        const bool isFriend = std::ranges::any_of(
            friendList, [&](const proto::chat::FriendRowGPB& record) { return record.friendname() == row->name(); });
        if (isFriend) row->get(kAdd)->setEnabled(false);
    }
}

} // namespace friends
