#pragma once

#include "devserver/state.pb.h"
#include "protocol/chat.pb.h"

namespace devserver {

struct Context;
class Population;
class Session;

/// Each account's friends: a few other players at the first look, some of them with stamina waiting, and whomever the
/// player adds by name. Every change is answered with the whole list.
class Friends {
public:
    static constexpr int kLimit = 30;
    static constexpr int kStaminaTakes = 10;
    static constexpr int kStaminaGift = 2;
    static constexpr int kBatch = 4;

    Friends(Context& context, Population& population);

    /// Whether another player shows as online: one logged in, or a resident whose turn it is.
    bool isOnline(std::int64_t accountId);

private:
    state::Friends& friendsOf(state::Account& account);
    proto::chat::FriendsGPB recordOf(const state::Friend& entry);
    proto::chat::STCGetFriendList listOf(state::Account& account);
    void add(Session& session, const proto::chat::CTSAddFriend& request);
    void remove(Session& session, const proto::chat::CTSDELETEFriend& request);
    void recommend(Session& session, const proto::chat::CTSGroomFriend& request);
    void give(Session& session, const proto::chat::CTSSendStrength& request);
    void take(Session& session, const proto::chat::CTSRecStrength& request);
    /// The account's entry for the friend of that name; refused when there is none.
    state::Friend& entryNamed(state::Account& account, const std::string& name);

    Context& m_context;
    Population& m_population;
};

} // namespace devserver
