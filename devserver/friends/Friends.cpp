#include "devserver/friends/Friends.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Text.h"
#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/arena/Arena.h"
#include "devserver/battle/Battle.h"
#include "devserver/battle/Roster.h"
#include "devserver/challenges/Showing.h"
#include "devserver/population/Population.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

using namespace proto::chat;

constexpr int kSeeded = 6;
constexpr int kNearLevels = 10;

bool hasFormation(state::Account& account) {
    return lineupOf(account, Arena::kArenaFormation).point_size() > 0;
}

} // namespace

Friends::Friends(Context& context, Population& population, Arena& arena)
    : m_context(context), m_population(population), m_arena(arena) {
    context.socket.bind<CTSGetFriendList>(proto::code::FRIENDS_IFN_MESSAGE, [this](Session& session, const auto&) {
        session.reply(listOf(session.account()));
    });
    context.socket.bind(proto::code::FRIENDS_ADD_MESSAGE, this, &Friends::add);
    context.socket.bind(proto::code::FRIENDS_DEL_MESSAGE, this, &Friends::remove);
    context.socket.bind(proto::code::FRIENDS_GROOM_MESSAGE, this, &Friends::recommend);
    context.socket.bind(proto::code::FRIENDS_SEND_STRENGTH, this, &Friends::give);
    context.socket.bind(proto::code::FRIENDS_REC_STRENGTH, this, &Friends::take);
    context.socket.bind(proto::code::PVP_FRIEND_FIGHT, this, &Friends::showOpponent);
    context.socket.bind(proto::code::PVP_FRIEND_FIGHTSTAR, this, &Friends::duel);
}

bool Friends::isOnline(std::int64_t accountId) {
    if (m_context.sessions.isOnline(accountId)) return true;
    return m_population.find(accountId) != nullptr && accountId % 3 != 0;
}

/// The first look brings a few residents near the player's level, every other one with stamina to take.
state::Friends& Friends::friendsOf(state::Account& account) {
    state::Friends& friends = *account.mutable_friends();
    if (friends.isseeded()) return friends;
    friends.set_isseeded(true);
    friends.set_strencount(kStaminaTakes);
    const auto& residents = m_population.residents();
    const int level = account.member().grade();
    int start = 0;
    while (start + kSeeded < residents.size() && m_population.accountOf(residents[start]).member().grade() < level) {
        ++start;
    }
    start = std::max(0, std::min(start, residents.size() - kSeeded));
    for (int index = start; index < std::min(start + kSeeded, residents.size()); ++index) {
        state::Friend& entry = *friends.add_friends();
        entry.set_accountid(residents[index].accountid());
        entry.set_strength(index % 2 == 0 ? 1 : 0);
    }
    return friends;
}

/// What the fighting power and the shown formation are worked out from: the name and level, the formation and card
/// case, the heroes and the equipment. Comparing these bytes is far cheaper than fighting the formation through.
const Friends::Shown& Friends::shownOf(state::Account& other) {
    std::string& madeOf = m_madeOf;
    madeOf.clear();
    const auto append = [&madeOf](const google::protobuf::MessageLite& part) {
        const auto size = static_cast<std::uint32_t>(part.ByteSizeLong());
        madeOf.append(reinterpret_cast<const char*>(&size), sizeof size);
        part.AppendToString(&madeOf);
    };
    const std::int32_t grade = other.member().grade();
    madeOf.append(reinterpret_cast<const char*>(&grade), sizeof grade);
    madeOf.append(other.member().name());
    madeOf.push_back('\0');
    append(lineupOf(other, Arena::kArenaFormation));
    append(cardCaseOf(other, Arena::kArenaFormation));
    for (const auto& hero : other.heroes()) append(hero);
    madeOf.push_back('\0');
    for (const auto& arming : other.armings()) append(arming);

    Shown& shown = m_shown[other.id()];
    if (shown.madeOf == madeOf) return shown;
    // Worked out before it is kept, so that a refusal on the way leaves nothing half made.
    shown.madeOf.clear();
    shown.fighting = fightingOf(m_context.tables, other, Arena::kArenaFormation);
    shown.hasFormation = hasFormation(other);
    shown.formation.Clear();
    if (shown.hasFormation) shown.formation = shownFormation(m_context.tables, other, Arena::kArenaFormation);
    shown.madeOf = madeOf;
    return shown;
}

FriendsGPB Friends::recordOf(const state::Friend& entry) {
    FriendsGPB record;
    state::Account* other = m_context.database.findAccount(entry.accountid());
    if (other == nullptr) return record;
    const auto& member = other->member();
    record.set_fgrade(member.grade());
    record.set_fheadpic(static_cast<int>(base::parseInteger(member.headportrait()).value_or(0)));
    record.set_fvipgrade(member.vipgrad());
    record.set_friendname(member.name());
    const Shown& shown = shownOf(*other);
    record.set_ffightpower(static_cast<int>(shown.fighting));
    if (shown.hasFormation) *record.mutable_lineupgpb() = shown.formation;
    record.set_isonline(isOnline(entry.accountid()) ? 1 : 0);
    record.set_strength(entry.strength());
    record.set_sendstren(entry.sendstren());
    record.set_rank(m_arena.rankOf(other->id()));
    return record;
}

STCGetFriendList Friends::listOf(state::Account& account) {
    state::Friends& friends = friendsOf(account);
    STCGetFriendList list;
    for (const state::Friend& entry : friends.friends()) {
        if (m_context.database.findAccount(entry.accountid()) != nullptr) *list.add_frineds() = recordOf(entry);
    }
    list.set_friendcount(list.frineds_size());
    list.set_strencount(friends.strencount());
    return list;
}

void Friends::add(Session& session, const CTSAddFriend& request) {
    state::Account& account = session.account();
    state::Friends& friends = friendsOf(account);
    const state::Account* other = m_context.database.findAccountNamed(request.friendname());
    require(other != nullptr && other->id() != account.id() && !request.friendname().empty(),
            proto::error::FRIEND_NOT_FIND_MEMBER);
    const bool known = std::ranges::any_of(
        friends.friends(), [&](const state::Friend& entry) { return entry.accountid() == other->id(); });
    // Asking again for a friend one already has only brings the list.
    if (!known) {
        require(friends.friends_size() < kLimit, proto::error::FRIEND_EXCEED);
        friends.add_friends()->set_accountid(other->id());
    }
    session.reply(listOf(account));
}

void Friends::remove(Session& session, const CTSDELETEFriend& request) {
    state::Account& account = session.account();
    auto& entries = *friendsOf(account).mutable_friends();
    const state::Account* other = m_context.database.findAccountNamed(request.friendname());
    require(other != nullptr, proto::error::FRIEND_NOT_FIND_MEMBER);
    const auto found =
        std::ranges::find_if(entries, [&](const state::Friend& entry) { return entry.accountid() == other->id(); });
    require(found != entries.end(), proto::error::FRIEND_NOT_FIND_MEMBER);
    entries.erase(found);
    session.reply(listOf(account));
}

/// Residents who are not friends yet, near the player's level; each batch moves on to the next ones.
void Friends::recommend(Session& session, const CTSGroomFriend&) {
    state::Account& account = session.account();
    state::Friends& friends = friendsOf(account);
    const int level = account.member().grade();
    std::vector<const state::Resident*> near;
    for (const state::Resident& resident : m_population.residents()) {
        const bool known = std::ranges::any_of(
            friends.friends(), [&](const state::Friend& entry) { return entry.accountid() == resident.accountid(); });
        const int grade = m_population.accountOf(resident).member().grade();
        if (!known && std::abs(grade - level) <= kNearLevels) near.push_back(&resident);
    }
    STCGroomFriend reply;
    const int turn = friends.groomturn();
    friends.set_groomturn(turn + 1);
    for (std::size_t index = 0; index < std::min<std::size_t>(kBatch, near.size()); ++index) {
        const state::Resident& resident = *near[(static_cast<std::size_t>(turn) * kBatch + index) % near.size()];
        const auto& member = m_population.accountOf(resident).member();
        GroomFriendsGPB& player = *reply.add_groomfrineds();
        player.set_fgrade(member.grade());
        player.set_fheadpic(static_cast<int>(base::parseInteger(member.headportrait()).value_or(0)));
        player.set_fvipgrade(member.vipgrad());
        player.set_friendname(member.name());
        player.set_isonline(isOnline(resident.accountid()));
    }
    session.reply(reply);
}

state::Friend& Friends::entryNamed(state::Account& account, const std::string& name) {
    const state::Account* other = m_context.database.findAccountNamed(name);
    require(other != nullptr, proto::error::FRIEND_NOT_FIND_MEMBER);
    auto& entries = *friendsOf(account).mutable_friends();
    const auto found =
        std::ranges::find_if(entries, [&](const state::Friend& entry) { return entry.accountid() == other->id(); });
    require(found != entries.end(), proto::error::FRIEND_NOT_FIND_MEMBER);
    return *found;
}

/// One gift to each friend; a friend who has the giver as a friend too finds it waiting.
void Friends::give(Session& session, const CTSSendStrength& request) {
    state::Account& account = session.account();
    state::Friend& entry = entryNamed(account, request.friendname());
    require(!entry.sendstren(), proto::error::FRIEND_MAX_SEND_STREN);
    entry.set_sendstren(true);
    if (state::Account* other = m_context.database.findAccount(entry.accountid()); other && other->has_friends()) {
        for (state::Friend& back : *other->mutable_friends()->mutable_friends()) {
            if (back.accountid() == account.id()) back.set_strength(1);
        }
    }
    STCSendStrength reply;
    reply.set_result(1);
    session.reply(reply);
}

void Friends::take(Session& session, const CTSRecStrength& request) {
    state::Account& account = session.account();
    state::Friend& entry = entryNamed(account, request.friendname());
    require(entry.strength() == 1, proto::error::FRIEND_NO_RCV_STREN);
    state::Friends& friends = friendsOf(account);
    require(friends.strencount() > 0, proto::error::FRIEND_MAX_RCV_STREN);
    entry.set_strength(2);
    friends.set_strencount(friends.strencount() - 1);
    Grant(m_context, account).add(proto::award::ATTACK_TOKEN, kStaminaGift).push(session, 0, proto::award::FRIEND_SEND);
    STCRecStrength reply;
    reply.set_result(1);
    session.reply(reply);
}

state::Account& Friends::otherNamed(state::Account& account, const std::string& name) {
    state::Account* other = m_context.database.findAccountNamed(name);
    require(other != nullptr && other->id() != account.id(), proto::error::FRIEND_NOT_FIND_MEMBER);
    return *other;
}

void Friends::showOpponent(Session& session, const proto::pvp::CTSFriendFight& request) {
    state::Account& other = otherNamed(session.account(), request.friendname());
    require(hasFormation(other), proto::error::FRIEND_NOT_FIND_MEMBER);
    proto::pvp::STCFriendFight reply;
    *reply.mutable_lineupgpb() = shownFormation(m_context.tables, other, Arena::kArenaFormation);
    session.reply(reply);
}

/// The whole battle in one reply. A win's gold comes as an award of its own, before the reply that shows it.
void Friends::duel(Session& session, const proto::pvp::CTSFriendAttack& request) {
    state::Account& account = session.account();
    state::Account& other = otherNamed(account, request.friendname());
    require(hasFormation(other), proto::error::FRIEND_NOT_FIND_MEMBER);
    Battle battle(m_context.tables, armyOf(m_context.tables, account, Arena::kArenaFormation),
                  armyOf(m_context.tables, other, Arena::kArenaFormation), m_context.random.next());
    proto::pvp::STCFriendAttack reply;
    *reply.mutable_step() = battle.playAll();
    *reply.mutable_battlegpb() = battle.record();
    state::Friends& friends = friendsOf(account);
    const int today = dayOf(m_context.now());
    if (friends.duelday() != today) {
        friends.set_duelday(today);
        friends.set_duelwins(0);
    }
    if (battle.leftWon() && friends.duelwins() < kPaidDuels) {
        friends.set_duelwins(friends.duelwins() + 1);
        proto::award::AwardRes pushed;
        *pushed.mutable_awardentry() =
            Grant(m_context, account).add(proto::award::SILVER, kDuelPurse).take(session, Grant::kSilent);
        *reply.mutable_award() = pushed.awardentry();
        session.push(proto::code::AWARD, pushed);
    }
    session.reply(reply);
}

} // namespace devserver
