#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "devserver/state.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/pvp.pb.h"

namespace devserver {

struct Context;
class Arena;
class Population;
class Session;

/// Each account's friends: a few other players at the first look, some of them with stamina waiting, and whomever the
/// player adds by name. Every change is answered with the whole list. Any player may be challenged to a duel, which
/// is fought at once and pays gold for the first wins of a day.
class Friends {
public:
    static constexpr int kLimit = 30;
    static constexpr int kStaminaTakes = 10;
    static constexpr int kStaminaGift = 2;
    static constexpr int kBatch = 4;
    static constexpr int kPaidDuels = 5;
    static constexpr int kDuelPurse = 500;

    Friends(Context& context, Population& population, Arena& arena);

    /// Whether another player shows as online: one logged in, or a resident whose turn it is.
    bool isOnline(std::int64_t accountId);

private:
    state::Friends& friendsOf(state::Account& account);
    void fillRecord(proto::chat::FriendRowGPB& record, state::Account& other, const state::Friend& entry);
    /// Answers with the whole list, each friend's formation copied from its kept bytes. The list lives on an arena of
    /// its own, freed at once.
    void replyList(Session& session, state::Account& account);
    void add(Session& session, const proto::chat::CTSAddFriend& request);
    void remove(Session& session, const proto::chat::CTSDELETEFriend& request);
    void recommend(Session& session, const proto::chat::CTSGroomFriend& request);
    void give(Session& session, const proto::chat::CTSSendStrength& request);
    void take(Session& session, const proto::chat::CTSRecStrength& request);
    void showOpponent(Session& session, const proto::pvp::CTSFriendFight& request);
    void duel(Session& session, const proto::pvp::CTSFriendAttack& request);
    /// How a friend shows in the list: their fighting power and formation, worked out once and again only when what
    /// they are made of has changed. Kept by account id; a reference stays good as others are added.
    struct Shown {
        std::string madeOf;
        std::int64_t fighting = 0;
        bool hasFormation = false;
        /// The shown formation, serialised, as the list carries it.
        std::string formation;
    };
    Shown& shownOf(state::Account& other);
    /// Appends the bytes of one part of what a friend is made of, its length first.
    void appendPart(const google::protobuf::MessageLite& part);
    /// Another player's account; refused when there is none of that name, or it is the asker's own.
    state::Account& otherNamed(state::Account& account, const std::string& name);
    /// The account's entry for the friend of that name; refused when there is none.
    state::Friend& entryNamed(state::Account& account, const std::string& name);

    Context& m_context;
    Population& m_population;
    Arena& m_arena;
    std::unordered_map<std::int64_t, Shown> m_shown;
    std::string m_madeOf;
};

} // namespace devserver
