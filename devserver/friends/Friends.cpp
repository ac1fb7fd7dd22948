/*
 * Runs the friend list: showing, adding, removing and recommending friends, passing stamina
 * between them, and fighting a friend's arena formation. Handlers reach the list through
 * friendsOf, which fills it with residents on first use, and find the other player by name. A list
 * belongs to one account and adding is one-sided, so a gift is written into the other's list only
 * where the giver already stands in it. Showing a friend needs the fighting power and formation,
 * which are costly to work out, so shownOf keeps them for each account until the data behind them
 * changes.
 */
#include "devserver/friends/Friends.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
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
/// The pieces in the seven slots of either generation, 0 for an empty slot.
std::array<std::int64_t, 7> piecesIn(const proto::general::GeneralArmings& slots) {
    return {slots.armingid1(), slots.armingid2(), slots.armingid3(), slots.armingid4(),
            slots.armingid5(), slots.armingid6(), slots.armingid7()};
}

// Judges by the arena formation alone, the one that duels are fought with.
bool hasFormation(state::Account& account) {
    return lineupOf(account, Arena::kArenaFormation).point_size() > 0;
}

} // namespace

Friends::Friends(Context& context, Population& population, Arena& arena)
    : m_context(context), m_population(population), m_arena(arena) {
    // The message type is named outright because a generic lambda gives bind nothing to deduce it
    // from. The request's content isn't used.
    context.socket.bind<CTSGetFriendList>(proto::code::FRIENDS_IFN_MESSAGE, [this](Session& session, const auto&) {
        replyList(session, session.account());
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
    // Residents have no session of their own, so two out of three are shown as online, picked by
    // id. An id of 301 always shows online, 300 only with a real session.
    return accountId % 3 != 0 && m_population.find(accountId) != nullptr;
}

/// The first look brings a few residents near the player's level, every other one with stamina to take.
state::Friends& Friends::friendsOf(state::Account& account) {
    state::Friends& friends = *account.mutable_friends();
    // Seeding happens once for each account. Later calls return the same list unchanged, so a
    // player who removes all friends isn't given new ones.
    if (friends.isseeded()) return friends;
    friends.set_isseeded(true);
    friends.set_strencount(kStaminaTakes);
    const auto& residents = m_population.residents();
    const int level = account.member().grade();
    int start = 0;
    // Walks up to the first resident at or above the player's level, but stops while six are still
    // left. With 20 residents the walk ends at 14 at the latest, which gives 14 to 19.
    while (start + kSeeded < residents.size() && m_population.accountOf(residents[start]).member().grade() < level) {
        ++start;
    }
    // With fewer than six residents the difference is negative, so the start is held at 0 and the
    // loop below takes as many as there are.
    start = std::max(0, std::min(start, residents.size() - kSeeded));
    for (int index = start; index < std::min(start + kSeeded, residents.size()); ++index) {
        state::Friend& entry = *friends.add_friends();
        entry.set_accountid(residents[index].accountid());
        entry.set_strength(index % 2 == 0 ? 1 : 0);
    }
    return friends;
}

// Adds one message to the comparison key, led by its length. Without the length, two neighbouring
// parts could divide the same bytes differently and still look equal.
void Friends::appendPart(const google::protobuf::MessageLite& part) {
    // ByteSizeLong also stores the sizes that SerializeWithCachedSizesToArray relies on, so it has
    // to be called first.
    const auto size = static_cast<std::uint32_t>(part.ByteSizeLong());
    const std::size_t at = m_madeOf.size();
    m_madeOf.resize(at + sizeof size + size);
    // Copied bytewise because the position in the buffer needn't be aligned for a 32-bit integer.
    std::memcpy(m_madeOf.data() + at, &size, sizeof size);
    part.SerializeWithCachedSizesToArray(reinterpret_cast<std::uint8_t*>(m_madeOf.data() + at + sizeof size));
}

/// What the fighting power and the shown formation are worked out from: the name and level, the arena formation and
/// its card case, the heroes standing in it with the pieces they wear (both generations of slots), and the case's
/// cards. Only these are read, not every hero and piece the player holds; comparing their bytes is far cheaper than
/// fighting the formation through.
Friends::Shown& Friends::shownOf(state::Account& other) {
    // The buffer is a member, so its memory is reused from one friend to the next instead of being
    // allocated for each.
    std::string& madeOf = m_madeOf;
    madeOf.clear();
    const std::int32_t grade = other.member().grade();
    madeOf.append(reinterpret_cast<const char*>(&grade), sizeof grade);
    madeOf.append(other.member().name());
    // Marks where the name ends, so that its last characters can't merge with the part that
    // follows.
    madeOf.push_back('\0');
    const auto& lineup = lineupOf(other, Arena::kArenaFormation);
    const auto& cardCase = cardCaseOf(other, Arena::kArenaFormation);
    appendPart(lineup);
    appendPart(cardCase);
    // A hero or piece that is missing shows as an empty part, so that its coming back counts as a change.
    const auto appendFound = [this](const google::protobuf::MessageLite* part) {
        if (part != nullptr) return appendPart(*part);
        // Four 0xff bytes stand where a length would be. No protobuf message can be that long, so
        // a missing part differs from every present one, even from one of length 0.
        m_madeOf.append(sizeof(std::uint32_t), '\xff');
    };
    for (const auto& point : lineup.point()) {
        const auto* hero = findHero(other, point.generalid());
        appendFound(hero);
        if (hero == nullptr) continue;
        for (const auto* slots : {&hero->arming(), &hero->newarming()}) {
            for (const std::int64_t id : piecesIn(*slots)) {
                // Empty slots add nothing to the key; a piece that is put on or taken off changes
                // the hero's own part, which holds the slot ids.
                if (id != 0) appendFound(findArming(other, id));
            }
        }
    }
    for (const auto& slot : cardCase.cards()) appendFound(findArming(other, slot.armingid()));

    Shown& shown = m_shown[other.id()];
    // Equal bytes mean that nothing shown has changed, so the kept result is returned without
    // working it out again.
    if (shown.madeOf == madeOf) return shown;
    // Worked out before it is kept, so that a refusal on the way leaves nothing half made.
    shown.madeOf.clear();
    shown.fighting = fightingOf(m_context.tables, other, Arena::kArenaFormation);
    shown.hasFormation = hasFormation(other);
    // Emptied even when there is no formation now, so that one from an earlier state doesn't
    // linger.
    shown.formation.clear();
    if (shown.hasFormation) {
        shownFormation(m_context.tables, other, Arena::kArenaFormation).SerializeToString(&shown.formation);
    }
    // The key is stored last. If a step above is refused, the entry keeps its cleared key, which
    // can't match because a built key holds at least the grade's four bytes, and the next call
    // works it out anew.
    shown.madeOf = madeOf;
    return shown;
}

void Friends::fillRecord(FriendRowGPB& record, state::Account& other, const state::Friend& entry) {
    const auto& member = other.member();
    record.set_fgrade(member.grade());
    // The portrait is stored as text; one that doesn't parse as a number is sent as 0.
    record.set_fheadpic(static_cast<int>(base::parseInteger(member.headportrait()).value_or(0)));
    record.set_fvipgrade(member.vipgrad());
    record.set_friendname(member.name());
    Shown& shown = shownOf(other);
    record.set_ffightpower(static_cast<int>(shown.fighting));
    // The formation goes in as the bytes serialized earlier, so an unchanged friend costs no
    // rebuilding of the message.
    if (shown.hasFormation) record.set_lineupgpb(shown.formation);
    record.set_isonline(isOnline(entry.accountid()) ? 1 : 0);
    record.set_strength(entry.strength());
    record.set_sendstren(entry.sendstren());
    record.set_rank(m_arena.rankOf(other.id()));
}

void Friends::replyList(Session& session, state::Account& account) {
    state::Friends& friends = friendsOf(account);
    // This is protobuf's arena, not the game's Arena class. The rows of the reply are allocated in
    // it and released together when the function ends.
    google::protobuf::Arena arena;
    auto& list = *google::protobuf::Arena::CreateMessage<STCFriendRows>(&arena);
    for (const state::Friend& entry : friends.friends()) {
        // An entry whose account can't be found is left out of the reply but stays in the list.
        if (state::Account* other = m_context.database.findAccount(entry.accountid())) {
            fillRecord(*list.add_frineds(), *other, entry);
        }
    }
    // Counts the rows sent, which can be fewer than the entries stored.
    list.set_friendcount(list.frineds_size());
    list.set_strencount(friends.strencount());
    session.reply(list);
}

void Friends::add(Session& session, const CTSAddFriend& request) {
    state::Account& account = session.account();
    state::Friends& friends = friendsOf(account);
    const state::Account* other = m_context.database.findAccountNamed(request.friendname());
    // The null test comes first because the next one reads the account's id. Players can't
    // befriend themselves.
    require(other != nullptr && other->id() != account.id() && !request.friendname().empty(),
            proto::error::FRIEND_NOT_FIND_MEMBER);
    const bool known = std::ranges::any_of(
        friends.friends(), [&](const state::Friend& entry) { return entry.accountid() == other->id(); });
    // Asking again for a friend one already has only brings the list.
    if (!known) {
        require(friends.friends_size() < kLimit, proto::error::FRIEND_EXCEED);
        // Only this account's list gains an entry; the other player isn't changed. The new entry
        // starts with no stamina waiting and no gift sent.
        friends.add_friends()->set_accountid(other->id());
    }
    replyList(session, account);
}

void Friends::remove(Session& session, const CTSDELETEFriend& request) {
    state::Account& account = session.account();
    auto& entries = *friendsOf(account).mutable_friends();
    const state::Account* other = m_context.database.findAccountNamed(request.friendname());
    require(other != nullptr, proto::error::FRIEND_NOT_FIND_MEMBER);
    const auto found =
        std::ranges::find_if(entries, [&](const state::Friend& entry) { return entry.accountid() == other->id(); });
    require(found != entries.end(), proto::error::FRIEND_NOT_FIND_MEMBER);
    // Removes the entry from this list only. Its gift marks go with it, so adding the same friend
    // again starts them afresh.
    entries.erase(found);
    replyList(session, account);
}

/// Residents who are not friends yet, near the player's level; each batch moves on to the next ones.
void Friends::recommend(Session& session, const CTSGroomFriend&) {
    state::Account& account = session.account();
    state::Friends& friends = friendsOf(account);
    const int level = account.member().grade();
    // Pointers into the population's residents, used only within this call.
    std::vector<const state::Resident*> near;
    for (const state::Resident& resident : m_population.residents()) {
        const bool known = std::ranges::any_of(
            friends.friends(), [&](const state::Friend& entry) { return entry.accountid() == resident.accountid(); });
        const int grade = m_population.accountOf(resident).member().grade();
        // Within ten levels either way: a player at level 30 is offered residents from 20 to 40.
        if (!known && std::abs(grade - level) <= kNearLevels) near.push_back(&resident);
    }
    STCGroomFriend reply;
    const int turn = friends.groomturn();
    // Stored with the account, so the next request carries on from there.
    friends.set_groomturn(turn + 1);
    // The smaller bound keeps a resident from appearing twice in a batch, and when nobody is near
    // the loop doesn't run, so there is no remainder by zero.
    for (std::size_t index = 0; index < std::min<std::size_t>(kBatch, near.size()); ++index) {
        // Wraps round at the end of the candidates. With a batch of 4 and ten candidates, turn 2
        // shows entries 8, 9, 0 and 1.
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

// Finds the account's own entry for a friend by name, and refuses both an unknown name and a
// player who isn't in the list. The reference points into the account, so give and take change the
// stored entry through it.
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
    // Set whether or not the friend has the giver in their own list.
    entry.set_sendstren(true);
    // A friend without a list is passed over; going through friendsOf here would seed one for
    // them.
    if (state::Account* other = m_context.database.findAccount(entry.accountid()); other && other->has_friends()) {
        for (state::Friend& back : *other->mutable_friends()->mutable_friends()) {
            // A strength of 1 means stamina waits to be taken. It is also set over a 2, so a gift
            // that was already taken can be followed by a new one.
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
    // The strength is 0 with nothing to take, 1 with a gift waiting and 2 once it has been taken,
    // so a gift can't be taken twice.
    require(entry.strength() == 1, proto::error::FRIEND_NO_RCV_STREN);
    // The list was already seeded by entryNamed, so this call adds nothing to it and the entry's
    // reference stays good.
    state::Friends& friends = friendsOf(account);
    require(friends.strencount() > 0, proto::error::FRIEND_MAX_RCV_STREN);
    entry.set_strength(2);
    // The allowance is shared by all friends and starts at kStaminaTakes; each gift taken uses up
    // one.
    friends.set_strencount(friends.strencount() - 1);
    Grant(m_context, account).add(proto::award::ATTACK_TOKEN, kStaminaGift).push(session, 0, proto::award::FRIEND_SEND);
    STCRecStrength reply;
    reply.set_result(1);
    session.reply(reply);
}

// Finds an opponent by name, who needn't be in the friend list but can't be the player.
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
    // The player's army is passed first and so fights on the left, which is why leftWon further
    // down means that the player has won.
    Battle battle(m_context.tables, armyOf(m_context.tables, account, Arena::kArenaFormation),
                  armyOf(m_context.tables, other, Arena::kArenaFormation), m_context.random.next());
    proto::pvp::STCFriendAttack reply;
    *reply.mutable_step() = battle.playAll();
    *reply.mutable_battlegpb() = battle.record();
    state::Friends& friends = friendsOf(account);
    const int today = dayOf(m_context.now());
    // The first duel on a new day starts the count of paid wins again.
    if (friends.duelday() != today) {
        friends.set_duelday(today);
        friends.set_duelwins(0);
    }
    // Only wins use up the paid duels, not losses. Past the limit the battle is still fought and
    // shown, but without an award.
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
