#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/Ref.h"
#include "protocol/chat.pb.h"
#include "protocol/pvp.pb.h"

namespace core {
struct Context;
}

namespace player {
class Player;
}

namespace city {
class City;
}

namespace chat {
class Chat;
}

namespace battle {
class Battles;
}

namespace prebattle {
class Prebattle;
}

namespace friends {

class AddFriendView;
class ChallengeFriendsView;
class CommendFriendsView;
class FriendsView;

/// The friends panel, served on its route, and the friend list, which every friend reply replaces whether the panel
/// is open or not. The list serves the city's badge and the limit on adding friends.
class Friends {
public:
    static constexpr std::size_t kLimit = 30;
    static constexpr int FUN_FRIEND = 13;

    Friends(core::Context& context, player::Player& player, city::City& city, chat::Chat& chat,
            battle::Battles& battles, prebattle::Prebattle& prebattle);
    ~Friends();
    Friends(const Friends&) = delete;
    Friends& operator=(const Friends&) = delete;

    /// Each is empty unless it is on screen.
    engine::Ref<FriendsView> panel() const;
    engine::Ref<AddFriendView> addPopup() const;
    engine::Ref<CommendFriendsView> commendPopup() const;
    engine::Ref<ChallengeFriendsView> challengePopup() const;

    /// A friend as the list shows it, the formation left in its bytes.
    using Row = proto::chat::FriendRowGPB;
    /// The last list, in the order of the last redraw; empty while the panel is closed.
    std::vector<Row> friendList;
    /// Empties the list. Its records are kept aside and filled again by the next reply, so that a long list, each
    /// friend with a formation, costs no allocation per friend when it comes again.
    void dropList();
    int friendCount = 0;
    int leftGetTiliCount = 0;
    /// The players of the last recommendation reply, in its order.
    std::vector<proto::chat::GroomFriendsGPB> commendFriendList;

    void getFriendsList();
    /// Whether the city's friends button shows its badge: stamina waits, and takes are left.
    bool checkFriendRedPointShow() const;
    /// Online friends first, then the higher level.
    static bool sortFriendByName(const Row& first, const Row& second);
    static void sortFriendList(std::vector<Row>& list);
    /// Null when no listed friend has that name.
    const Row* find(const std::string& name) const;
    /// The friend with the formation read, as the card shows it.
    static proto::chat::FriendsGPB whole(const Row& row);

    /// Opens the add popup, unless a popup is open already.
    void addFriend();
    /// Checks the typed name and asks for the friend; the reply closes the popup.
    void confirmAdd(const std::string& name);
    /// True while the friends the server last counted leave room for one more; else a toast says that it is full.
    /// The panel's list is no measure: it is kept only while the panel is open.
    bool checkRoom();
    /// Asks for the player as a friend, unchecked.
    void sendAdd(const std::string& name);
    void privateChat(const std::string& name);
    /// Give stamina to a friend, or take what the friend gave; the server keeps every limit.
    void clickGiveFriendTili(const std::string& name);
    void clickGetFriendTili(const std::string& name);

    /// Opens the recommendation popup, unless a popup is open already.
    void recommendFriend();
    void requestCommendFriend();
    void closeCommendFriend();
    void clickAddCommendFriend(const std::string& name);
    /// Asks for the players of the batch in order, as many as the limit leaves room for.
    void addAllCommendFriend();

    /// A friend's head asks for the friend's card, which opens in place of an open one.
    base::Signal<const std::string&> checkFriend;
    /// The friend whose card is shown, or was last.
    std::optional<proto::chat::FriendsGPB> selFriend;
    /// Opens the card of `selFriend`, unless a popup is open already.
    void updateChallengeInfo();
    void closeChallenge();
    /// Asks to delete the friend, once the player confirms.
    void deleteFriend(const std::string& name);
    /// Asks for the player's formation, to duel it on the pre-battle screen. Any player can be challenged so.
    void requestChallengeData(const std::string& name);

    /// Forgets the panel, its popups and the list, but not the counts.
    void clear();

    core::Context& context;

private:
    void create();
    void getFriendCallback(const google::protobuf::RepeatedPtrField<Row>& rows, int count);
    void addFriendCallback(const proto::chat::STCFriendRows& reply);
    void updateBadge();
    std::size_t knownCount() const;
    void clickGiveFriendTiliCall(const proto::chat::STCSendStrength& reply);
    void clickGetFriendTiliCall(const proto::chat::STCRecStrength& reply);
    void requestCommendFriendCallBack(const proto::chat::STCGroomFriend& reply);
    void onCheckFriend(const std::string& name);
    void requestChallengeDataCall(const proto::pvp::STCFriendFight& reply);
    void challengeFriendCall(const proto::pvp::STCFriendAttack& reply);

    player::Player& m_player;
    city::City& m_city;
    chat::Chat& m_chat;
    battle::Battles& m_battles;
    prebattle::Prebattle& m_prebattle;
    engine::Ref<FriendsView> m_panel;
    engine::Ref<AddFriendView> m_addPopup;
    engine::Ref<CommendFriendsView> m_commendPopup;
    engine::Ref<ChallengeFriendsView> m_challengeWidget;
    /// The friends of the last give and take, until their replies.
    std::string m_giveName;
    std::string m_takeName;
    /// The records of a dropped list, for the next.
    std::vector<Row> m_spareRecords;
    /// Adds sent on this connection and not yet answered.
    int m_addsAsked = 0;
    base::Connection m_onRefusal;
    base::Connection m_onLogout;
    base::Connection m_onConnectionLost;
    base::Connection m_onCheckFriend;
    base::Connection m_onChatAdd;
    base::Connection m_onLeaving;
};

} // namespace friends
