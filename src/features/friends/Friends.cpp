/*
 * Keeps the friend list as the server last sent it and runs the panel, the popups and the friend
 * duels around it. Views call in here, a request goes out, and the handler bound in the
 * constructor takes the answer, updates the records and then refreshes whichever views are still
 * running. An answer may come after its view has closed, so each handler checks before it touches
 * one. Adds are counted while they await an answer, because that count decides how the next add
 * message is read.
 */
#include "features/friends/Friends.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/Social.h"
#include "features/battle/Battles.h"
#include "features/chat/Chat.h"
#include "features/city/City.h"
#include "features/friends/AddFriendView.h"
#include "features/friends/ChallengeFriendsView.h"
#include "features/friends/CommendFriendsView.h"
#include "features/friends/FriendsView.h"
#include "features/prebattle/Prebattle.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"

namespace friends {
namespace {

using proto::chat::FriendsGPB;
using proto::chat::STCFriendRows;
using Row = Friends::Row;

// A key into the text table, unlike the literal messages below.
constexpr int kEmptyNameText = 6003167;
constexpr const char* kFull = "好友人数达到上限";
constexpr const char* kSelf = "不能添加自己为好友";
constexpr const char* kGiveFailed = "赠送失败";
constexpr const char* kTakeFailed = "接受失败";
constexpr const char* kConfirmDelete = "确定要删除好友";
constexpr int kArenaFormation = 2;

} // namespace

// The bindings made here capture this. The badge callback given to the city is the one the
// destructor takes back by hand.
Friends::Friends(core::Context& context, player::Player& player, city::City& city, chat::Chat& chat,
                 battle::Battles& battles, prebattle::Prebattle& prebattle)
    : context(context), m_player(player), m_city(city), m_chat(chat), m_battles(battles), m_prebattle(prebattle) {
    context.navigator.on<core::route::Friends>([this] { create(); });
    // A delete is answered with the whole list, whoever asked.
    for (const auto code : {proto::code::FRIENDS_IFN_MESSAGE, proto::code::FRIENDS_DEL_MESSAGE}) {
        context.socket.bind<STCFriendRows>(code, [this](const STCFriendRows& reply) {
            // Set before getFriendCallback, which ends in a badge update that depends on this
            // count.
            leftGetTiliCount = reply.strencount();
            getFriendCallback(reply.frineds(), reply.friendcount());
        });
    }
    // An add's answer goes its own way because it carries two lists; it leaves leftGetTiliCount as
    // it was.
    context.socket.bind<STCFriendRows>(proto::code::FRIENDS_ADD_MESSAGE,
                                       [this](const auto& reply) { addFriendCallback(reply); });
    // A refused add gets no list in answer. Were it still counted, the next add by another player
    // would be taken for the answer to one's own.
    m_onRefusal = context.alerts.requestRefused.connect([this](int request) {
        if (request == proto::code::FRIENDS_ADD_MESSAGE && m_addsAsked > 0) --m_addsAsked;
    });
    m_onLogout = context.session.loggedOut.connect([this] { m_addsAsked = 0; });
    // What was asked on a connection that broke is never answered.
    m_onConnectionLost = context.session.connectionLost.connect([this] { m_addsAsked = 0; });
    context.socket.bind<proto::chat::STCSendStrength>(proto::code::FRIENDS_SEND_STRENGTH,
                                                      [this](const auto& reply) { clickGiveFriendTiliCall(reply); });
    context.socket.bind<proto::chat::STCRecStrength>(proto::code::FRIENDS_REC_STRENGTH,
                                                     [this](const auto& reply) { clickGetFriendTiliCall(reply); });
    context.socket.bind<proto::chat::STCGroomFriend>(
        proto::code::FRIENDS_GROOM_MESSAGE, [this](const auto& reply) { requestCommendFriendCallBack(reply); });
    // The guild's member list asks for duels too, and the pre-battle screen sends the attack.
    context.socket.bind<proto::pvp::STCFriendFight>(proto::code::PVP_FRIEND_FIGHT,
                                                    [this](const auto& reply) { requestChallengeDataCall(reply); });
    context.socket.bind<proto::pvp::STCFriendAttack>(proto::code::PVP_FRIEND_FIGHTSTAR,
                                                     [this](const auto& reply) { challengeFriendCall(reply); });
    m_onCheckFriend = checkFriend.connect([this](const std::string& name) { onCheckFriend(name); });
    // The chat's speaker menu asks straight away; the limit is the add flows' own.
    m_onChatAdd = chat.addFriend.connect([this](const std::string& name) { sendAdd(name); });
    city.news.friendStamina = [this] { return checkFriendRedPointShow(); };
}

// The city's callback points into this object, so it has to go first. The city must still exist at
// this point.
Friends::~Friends() {
    m_city.news.friendStamina = nullptr;
}

engine::Ref<FriendsView> Friends::panel() const {
    return gui::whileRunning(m_panel);
}

engine::Ref<AddFriendView> Friends::addPopup() const {
    return gui::whileRunning(m_addPopup);
}

engine::Ref<CommendFriendsView> Friends::commendPopup() const {
    return gui::whileRunning(m_commendPopup);
}

engine::Ref<ChallengeFriendsView> Friends::challengePopup() const {
    return gui::whileRunning(m_challengeWidget);
}

// Opening again replaces a panel that is already there instead of stacking a second one.
void Friends::create() {
    m_addPopup.remove();
    m_panel.remove();
    m_panel = context.engine.runningScene()->add<FriendsView>(*this);
}

void Friends::getFriendsList() {
    context.socket.send(proto::code::FRIENDS_IFN_MESSAGE, proto::chat::CTSGetFriendList());
}

// Empties the list but parks its records for reuse, keeping the longer of the two vectors. With 30
// friends and no spares, the 30 records are parked and the next list is filled into them; with an
// empty list the spares stay as they are.
void Friends::dropList() {
    if (m_spareRecords.size() < friendList.size()) m_spareRecords.swap(friendList);
    friendList.clear();
}

// With two adds sent, the next two answers are read from the first pair and a third from the
// second pair.
void Friends::addFriendCallback(const STCFriendRows& reply) {
    // The answer to one's own add holds one's list first; an add by another player brings it in the second pair.
    const bool asked = m_addsAsked > 0;
    if (asked) --m_addsAsked;
    asked ? getFriendCallback(reply.frineds(), reply.friendcount())
          : getFriendCallback(reply.myfrineds(), reply.myfriendcount());
}

// Every full list ends up here and replaces the old one whole, so pointers from find do not
// survive it.
void Friends::getFriendCallback(const google::protobuf::RepeatedPtrField<Row>& rows, int count) {
    // Takes back what dropList parked. A list still in use already has records to fill again.
    if (friendList.empty()) friendList.swap(m_spareRecords);
    // A record filled again keeps the memory of its strings, the formation's bytes among them.
    friendList.resize(static_cast<std::size_t>(rows.size()));
    for (std::size_t index = 0; index < friendList.size(); ++index) {
        friendList[index].CopyFrom(rows[static_cast<int>(index)]);
    }
    // The server's own count, which may differ from the number of rows; knownCount settles the
    // two.
    friendCount = count;
    if (m_panel.isRunning()) m_panel->refreshFriendList();
    // The friend on the card may be gone from the new list. closeChallenge also gives the panel
    // its buttons back, which removing the card alone would not.
    if (challengePopup()) closeChallenge();
    // This is what closes the add popup after a successful add.
    m_addPopup.remove();
    updateBadge();
    if (m_commendPopup.isRunning()) m_commendPopup->markFriends(friendList);
}

// Needs all three: the feature open, takes left, and a friend whose strength is 1, meaning stamina
// waits to be taken. clickGetFriendTiliCall sets it to 2 once taken.
bool Friends::checkFriendRedPointShow() const {
    return m_player.functions.isOpenFun(FUN_FRIEND) && leftGetTiliCount > 0 &&
           std::ranges::any_of(friendList, [](const Row& record) { return record.strength() == 1; });
}

void Friends::updateBadge() {
    m_city.news.changed();
}

// Despite the name, online friends come first and then the higher grade: online at grade 10 goes
// before offline at grade 50. Two equal records give false both ways, as std::ranges::sort
// requires.
bool Friends::sortFriendByName(const Row& first, const Row& second) {
    if (first.isonline() != second.isonline()) return first.isonline() == 1;
    return first.fgrade() > second.fgrade();
}

void Friends::sortFriendList(std::vector<Row>& list) {
    if (list.size() > 1) std::ranges::sort(list, sortFriendByName);
}

// Null when nobody has that name. The pointer leads into friendList and holds only until the list
// is next replaced or dropped.
const Row* Friends::find(const std::string& name) const {
    const auto found = std::ranges::find(friendList, name, &Row::friendname);
    return found != friendList.end() ? &*found : nullptr;
}

// A row keeps its formation as unread bytes, so a list refresh never parses one. onCheckFriend
// does it for the single friend picked.
FriendsGPB Friends::whole(const Row& row) {
    // The two are one on the wire. The formation is read on its own, so that one that cannot be read shows as far as
    // it goes and costs nothing else of the record.
    Row rest = row;
    rest.clear_lineupgpb();
    FriendsGPB record;
    // The partial calls accept a record that lacks required fields.
    record.ParsePartialFromString(rest.SerializePartialAsString());
    if (row.has_lineupgpb()) record.mutable_lineupgpb()->ParsePartialFromString(row.lineupgpb());
    return record;
}

// The add popup and the recommendations exclude each other.
void Friends::addFriend() {
    if (m_addPopup.isRunning() || m_commendPopup.isRunning()) return;
    m_addPopup = context.engine.runningScene()->add<AddFriendView>(*this);
}

// The limit is checked before the name, so with a full list even one's own name reports the limit.
// The popup stays open after each refusal.
void Friends::confirmAdd(const std::string& name) {
    if (name.empty()) return context.toasts.create(context.texts.getbyKey(kEmptyNameText));
    if (!checkRoom()) return;
    if (name == m_player.member.name) return context.toasts.create(kSelf);
    sendAdd(name);
}

// The larger of the rows held and the server's count. After dropList the list is empty, yet a
// count of 40 still gives 40. A negative count is raised to 0 before the cast, since -1 would turn
// into a huge unsigned number and block every add.
std::size_t Friends::knownCount() const {
    return std::max(friendList.size(), static_cast<std::size_t>(std::max(friendCount, 0)));
}

// Shows the message itself, so callers just stop on false.
bool Friends::checkRoom() {
    if (knownCount() < kLimit) return true;
    context.toasts.create(kFull);
    return false;
}

void Friends::sendAdd(const std::string& name) {
    proto::chat::CTSAddFriend request;
    request.set_friendname(name);
    // Every add must be sent through here, or its answer would be read from the wrong pair.
    ++m_addsAsked;
    context.socket.send(proto::code::FRIENDS_ADD_MESSAGE, request);
}

// The popup opens without rows and is filled when the answer arrives. The panel's buttons stay off
// until closeCommendFriend.
void Friends::recommendFriend() {
    if (m_addPopup.isRunning() || m_commendPopup.isRunning()) return;
    m_commendPopup = context.engine.runningScene()->add<CommendFriendsView>(*this);
    requestCommendFriend();
    if (m_panel.isRunning()) m_panel->setFriendBtnListEnable(false);
}

void Friends::requestCommendFriend() {
    context.socket.send(proto::code::FRIENDS_GROOM_MESSAGE, proto::chat::CTSGroomFriend());
}

// The batch is stored as well as shown, because addAllCommendFriend works from the stored one.
void Friends::requestCommendFriendCallBack(const proto::chat::STCGroomFriend& reply) {
    commendFriendList.assign(reply.groomfrineds().begin(), reply.groomfrineds().end());
    if (m_commendPopup.isRunning()) m_commendPopup->updateCommendFriendList(commendFriendList);
}

void Friends::closeCommendFriend() {
    m_commendPopup.remove();
    if (m_panel.isRunning()) m_panel->setFriendBtnListEnable(true);
}

void Friends::clickAddCommendFriend(const std::string& name) {
    if (checkRoom()) sendAdd(name);
}

// knownCount does not grow until answers arrive, so index, counted from 1, stands for the adds of
// this run. With two places left and five players, two are sent and the third stops with the
// message.
void Friends::addAllCommendFriend() {
    for (std::size_t index = 1; index <= commendFriendList.size(); ++index) {
        if (knownCount() + index > kLimit) return context.toasts.create(kFull);
        sendAdd(commendFriendList[index - 1].friendname());
    }
}

void Friends::privateChat(const std::string& name) {
    m_chat.privateChatName(name);
}

void Friends::clickGiveFriendTili(const std::string& name) {
    // Kept for the callback, which finds the record to mark by this name.
    m_giveName = name;
    proto::chat::CTSSendStrength request;
    request.set_friendname(name);
    context.socket.send(proto::code::FRIENDS_SEND_STRENGTH, request);
}

// The record is marked here without asking for the list again. The badge does not depend on it, so
// it is not updated.
void Friends::clickGiveFriendTiliCall(const proto::chat::STCSendStrength& reply) {
    if (reply.result() != 1) return context.toasts.create(kGiveFailed);
    for (Row& record : friendList) {
        if (record.friendname() == m_giveName) record.set_sendstren(true);
    }
    if (m_panel.isRunning()) m_panel->clickGiveFriendTiliCall();
}

void Friends::clickGetFriendTili(const std::string& name) {
    m_takeName = name;
    proto::chat::CTSRecStrength request;
    request.set_friendname(name);
    context.socket.send(proto::code::FRIENDS_REC_STRENGTH, request);
}

// On failure neither the count nor the record changes.
void Friends::clickGetFriendTiliCall(const proto::chat::STCRecStrength& reply) {
    if (reply.result() != 1) return context.toasts.create(kTakeFailed);
    // The count comes from the server, which may have sent anything; a take never leaves fewer than none.
    if (leftGetTiliCount > 0) --leftGetTiliCount;
    for (Row& record : friendList) {
        if (record.friendname() == m_takeName) record.set_strength(2);
    }
    if (m_panel.isRunning()) m_panel->clickGetFriendTiliCall();
    // Last, because both the count and the record's strength decide the badge.
    updateBadge();
}

void Friends::onCheckFriend(const std::string& name) {
    // An open card has to go first, since updateChallengeInfo does nothing while one is showing.
    m_challengeWidget.remove();
    if (const Row* record = find(name)) selFriend = whole(*record);
    updateChallengeInfo();
}

// Shows the card only over a running panel with no other popup open.
void Friends::updateChallengeInfo() {
    if (!panel() || commendPopup() || addPopup() || challengePopup() || !selFriend) return;
    m_challengeWidget = m_panel->add<ChallengeFriendsView>(*this, *selFriend);
    // Another head may be tapped while the card is open.
    m_panel->setFriendBtnListEnable(false);
    m_panel->setFriendHeadBtnListEnable(true);
}

void Friends::closeChallenge() {
    m_challengeWidget.remove();
    if (panel()) m_panel->setFriendBtnListEnable(true);
}

// Nothing is sent until the player confirms, so the lambda holds its own copy of the name. The
// friend leaves the list only when the server answers with the new one.
void Friends::deleteFriend(const std::string& name) {
    context.alerts.showOkTipsView(kConfirmDelete, {}, [this, name] {
        proto::chat::CTSDELETEFriend request;
        request.set_friendname(name);
        context.socket.send(proto::code::FRIENDS_DEL_MESSAGE, request);
    });
}

void Friends::requestChallengeData(const std::string& name) {
    proto::pvp::CTSFriendFight request;
    request.set_friendname(name);
    context.socket.send(proto::code::PVP_FRIEND_FIGHT, request);
}

void Friends::requestChallengeDataCall(const proto::pvp::STCFriendFight& reply) {
    // A friend is fought with the arena's formation.
    m_prebattle.open(
        {.isFightType = battle::Kind::Friend, .curLineType = kArenaFormation, .lineup = reply.lineupgpb()});
}

// The pre-battle screen closes before the battle starts, and its result is handed over afterwards.
// onFinish uses nothing that clear drops.
void Friends::challengeFriendCall(const proto::pvp::STCFriendAttack& reply) {
    m_prebattle.closeFun();
    m_battles.start({.kind = battle::Kind::Friend,
                     .record = reply.battlegpb(),
                     .steps = reply.step(),
                     .onFinish = [this](bool won) {
                         m_prebattle.showResult(won);
                         // Only shown: the server has granted it already.
                         m_battles.award.curBattleAward.reset();
                     }});
    m_prebattle.receiveResult(reply.award());
    clear();
}

// Closes every view and forgets the selection, but keeps friendCount, leftGetTiliCount and
// m_addsAsked, since adds may still await their answers.
void Friends::clear() {
    m_challengeWidget.remove();
    selFriend.reset();
    m_addPopup.remove();
    m_commendPopup.remove();
    commendFriendList.clear();
    m_panel.remove();
    dropList();
    m_giveName.clear();
    m_takeName.clear();
}

} // namespace friends
