#pragma once

#include <cstdint>
#include <string>

#include "devserver/state.pb.h"
#include "protocol/guild.pb.h"

namespace devserver {

struct Context;
class Friends;
class Population;
class Session;

/// The guild of that member, or null. Guilds are made on the first request about one, so before it this finds none.
state::Guild* guildOfMember(state::World& world, std::int64_t accountId);

/// The guilds: those of the residents at the first look, whose strongest lead them with one vice-president each, and
/// those that players found. Officers' rights are checked here, whatever the client shows; every request is answered.
class Guilds {
public:
    static constexpr int kPageSize = 4;
    /// The highest level a guild reaches, which has the most members.
    static constexpr int kTopLevel = 5;
    static constexpr int kFoundingLevel = 15;
    static constexpr std::int64_t kFoundingGold = 50000;
    /// In characters.
    static constexpr std::size_t kLongestName = 8;
    static constexpr std::size_t kLongestNotice = 100;
    /// Residents without a guild who ask to join a new one at once.
    static constexpr int kFirstApplicants = 3;

    Guilds(Context& context, Population& population, Friends& friends);

    static int capOf(const state::Guild& guild) { return 20 + 5 * (guild.level() - 1); }
    /// In the order of the ranking: the higher level first, then the more members, then the older.
    std::vector<state::Guild*> ranking();

private:
    state::Guilds& guilds();
    void seed(state::Guilds& guilds);
    state::Guild* find(std::int64_t guildId);
    state::Guild& ownGuild(Session& session);
    /// The member's entry; refused when the session's player is no officer.
    state::GuildMember& officer(Session& session, state::Guild& guild);
    proto::guild::GuildInfo infoOf(const state::Guild& guild);
    proto::guild::STCGetGuildList pageOf(std::int64_t accountId, int index);
    std::int64_t lastTimeOf(std::int64_t accountId);
    void dropApplicationsOf(std::int64_t accountId);

    void info(Session& session, const proto::guild::CTSGuildInfo& request);
    void list(Session& session, const proto::guild::CTSGetGuildList& request);
    void apply(Session& session, const proto::guild::CTSApplyJoin& request);
    void cancel(Session& session, const proto::guild::CTSCancelApply& request);
    void quit(Session& session, const proto::guild::CTSQuitGuild& request);
    void found(Session& session, const proto::guild::CTSSetUp& request);
    void applications(Session& session, const proto::guild::CTSApplyInfo& request);
    void decide(Session& session, const proto::guild::CTSManageApply& request);
    void members(Session& session, const proto::guild::CTSGuildMemberInfo& request);
    void fire(Session& session, const proto::guild::CTSFireGuildMember& request);
    void appoint(Session& session, const proto::guild::CTSAppoint& request);
    void changeNotice(Session& session, const proto::guild::CTSChangeNotice& request);

    Context& m_context;
    Population& m_population;
    Friends& m_friends;
};

} // namespace devserver
