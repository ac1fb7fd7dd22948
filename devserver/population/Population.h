#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "devserver/state.pb.h"

namespace devserver {

struct Context;

/// The other players whom arenas, friend lists, chats, guilds, auctions and rankings show. They are made up from the
/// seed when a feature first asks after them, and the state file keeps them from then on. Their accounts lie among the
/// others in the database, so `Database::findAccount` and `findAccountNamed` find them too, but nobody logs in to one.
///
/// Hold residents by account id between requests:
///
///     for (const state::Resident& resident : population.residents()) rank(population.accountOf(resident));
class Population {
public:
    static constexpr int kResidents = 200;
    static constexpr int kGuilds = 8;
    static constexpr int kTopLevel = 80;

    explicit Population(Context& context) : m_context(context) {}

    /// In the order of making, which runs from level 1 up to kTopLevel.
    const google::protobuf::RepeatedPtrField<state::Resident>& residents() { return made().residents(); }
    const google::protobuf::RepeatedPtrField<state::ResidentGuild>& guilds() { return made().guilds(); }

    /// The member record, heroes, lineups and card cases.
    state::Account& accountOf(const state::Resident& resident);
    /// Null when the account is no resident's, such as a real player's.
    const state::Resident* find(std::int64_t accountId);
    /// Null when there is none.
    const state::ResidentGuild* guild(std::int64_t guildId);
    std::vector<const state::Resident*> membersOf(std::int64_t guildId);

private:
    const state::Population& made();
    void make(state::Population& population);

    Context& m_context;
};

} // namespace devserver
