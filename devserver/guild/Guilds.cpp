#include "devserver/guild/Guilds.h"

#include <algorithm>
#include <array>

#include "base/Utf8.h"
#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/challenges/Showing.h"
#include "devserver/friends/Friends.h"
#include "devserver/population/Population.h"
#include "protocol/awardType.pb.h"
#include "protocol/lineup.pb.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

using namespace proto::guild;
using proto::error::ExceptionType;
namespace error = proto::error;

constexpr int kMembersPerLevel = 4;
constexpr int kApplicantLevel = 10;
constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kLongestAbsence = 240;

constexpr std::array<const char*, 4> kSeededNotices{
    "每晚八点集合打世界boss，缺席三天以上请说明。", "欢迎新人！有问题在公会频道里问，大家都很热心。",
    "本周目标：竞技场全员进前一百。", "佛系公会，开心就好，记得每天互送体力。"};

bool isNamed(const state::GuildMember& member, std::int64_t accountId) {
    return member.accountid() == accountId;
}

state::GuildMember* memberOf(state::Guild& guild, std::int64_t accountId) {
    const auto found = std::ranges::find(*guild.mutable_members(), accountId, &state::GuildMember::accountid);
    return found == guild.mutable_members()->end() ? nullptr : &*found;
}

const state::GuildMember* holderOf(const state::Guild& guild, int position) {
    const auto found = std::ranges::find(guild.members(), position, &state::GuildMember::position);
    return found == guild.members().end() ? nullptr : &*found;
}

template <class Field, class Predicate>
void eraseIf(Field& field, Predicate predicate) {
    field.erase(std::remove_if(field.begin(), field.end(), predicate), field.end());
}

} // namespace

state::Guild* guildOfMember(state::World& world, std::int64_t accountId) {
    for (state::Guild& guild : *world.mutable_guilds()->mutable_guilds()) {
        if (memberOf(guild, accountId) != nullptr) return &guild;
    }
    return nullptr;
}

Guilds::Guilds(Context& context, Population& population, Friends& friends)
    : m_context(context), m_population(population), m_friends(friends) {
    context.socket.bind(proto::code::GUILD_GET_INFO, this, &Guilds::info);
    context.socket.bind(proto::code::GUILD_GET_LISTINFO, this, &Guilds::list);
    context.socket.bind(proto::code::GUILD_SEND_APPLY, this, &Guilds::apply);
    context.socket.bind(proto::code::GUILD_CANCEL_APPLY, this, &Guilds::cancel);
    context.socket.bind(proto::code::GUILD_QUIT, this, &Guilds::quit);
    context.socket.bind(proto::code::GUILD_SETUP_OPERATION, this, &Guilds::found);
    context.socket.bind(proto::code::GUILD_CHECK_APPLY, this, &Guilds::applications);
    context.socket.bind(proto::code::GUILD_HANDLE_APPLY, this, &Guilds::decide);
    context.socket.bind(proto::code::GUILD_GETALL_MEMBERINFO, this, &Guilds::members);
    context.socket.bind(proto::code::GUILD_FIRE_MEMBER, this, &Guilds::fire);
    context.socket.bind(proto::code::GUILD_APPOINT_OFFICIAL, this, &Guilds::appoint);
    context.socket.bind(proto::code::GUILD_ALTER_NOTICE, this, &Guilds::changeNotice);
}

state::Guilds& Guilds::guilds() {
    state::Guilds& guilds = *m_context.database.world().mutable_guilds();
    if (!guilds.isseeded()) seed(guilds);
    return guilds;
}

/// Each guild of the population, led by its leader; its strongest other member is the vice-president.
void Guilds::seed(state::Guilds& guilds) {
    guilds.set_isseeded(true);
    int turn = 0;
    for (const state::ResidentGuild& seeded : m_population.guilds()) {
        state::Guild& guild = *guilds.add_guilds();
        guild.set_id(seeded.id());
        guild.set_name(seeded.name());
        guild.set_notice(kSeededNotices[static_cast<std::size_t>(turn++) % kSeededNotices.size()]);
        state::GuildMember& leader = *guild.add_members();
        leader.set_accountid(seeded.leaderid());
        leader.set_position(MemberPosition_President);
        std::vector<const state::Resident*> others = m_population.membersOf(seeded.id());
        // The last made are the strongest.
        std::ranges::reverse(others);
        for (const state::Resident* resident : others) {
            if (resident->accountid() == seeded.leaderid()) continue;
            state::GuildMember& member = *guild.add_members();
            member.set_accountid(resident->accountid());
            member.set_position(guild.members_size() == 2 ? MemberPosition_Manager : MemberPosition_Normal);
        }
        guild.set_level(std::min(kTopLevel, 1 + guild.members_size() / kMembersPerLevel));
        while (guild.members_size() > capOf(guild)) guild.mutable_members()->RemoveLast();
        for (state::GuildMember& member : *guild.mutable_members()) {
            member.set_contribution(static_cast<int>(member.accountid() % 997) + 50 * guild.level());
        }
        guild.set_exp(guild.level() * 1000 + turn * 37);
        guild.set_gold(200000LL * guild.level());
        guild.set_diamond(500LL * guild.level());
    }
}

state::Guild* Guilds::find(std::int64_t guildId) {
    for (state::Guild& guild : *guilds().mutable_guilds()) {
        if (guild.id() == guildId) return &guild;
    }
    return nullptr;
}

std::vector<state::Guild*> Guilds::ranking() {
    std::vector<state::Guild*> ranked;
    for (state::Guild& guild : *guilds().mutable_guilds()) ranked.push_back(&guild);
    std::ranges::stable_sort(ranked, [](const state::Guild* first, const state::Guild* second) {
        if (first->level() != second->level()) return first->level() > second->level();
        return first->members_size() > second->members_size();
    });
    return ranked;
}

state::Guild& Guilds::ownGuild(Session& session) {
    guilds();
    state::Guild* guild = guildOfMember(m_context.database.world(), session.accountId());
    require(guild != nullptr, error::GUILD_NOTFOUND_YOURGUILD);
    return *guild;
}

state::GuildMember& Guilds::officer(Session& session, state::Guild& guild) {
    state::GuildMember* self = memberOf(guild, session.accountId());
    require(self != nullptr, error::GUILD_NOTFOUND_YOURINFO);
    require(self->position() == MemberPosition_President || self->position() == MemberPosition_Manager,
            error::GUILD_NOENOUGH_POWER);
    return *self;
}

GuildInfo Guilds::infoOf(const state::Guild& guild) {
    const auto nameOf = [this](const state::GuildMember* member) -> std::string {
        const state::Account* account = member ? m_context.database.findAccount(member->accountid()) : nullptr;
        return account ? account->member().name() : std::string();
    };
    GuildInfo info;
    info.set_id(guild.id());
    info.set_guildname(guild.name());
    info.set_guildlevel(guild.level());
    info.set_guildexp(guild.exp());
    info.set_guildmembernum(guild.members_size());
    info.set_maxguildmembernum(capOf(guild));
    info.set_guildnotice(guild.notice());
    info.set_guildgold(guild.gold());
    info.set_guilddiamond(guild.diamond());
    info.set_guildpresident(nameOf(holderOf(guild, MemberPosition_President)));
    info.set_guildmanager(nameOf(holderOf(guild, MemberPosition_Manager)));
    return info;
}

STCGetGuildList Guilds::pageOf(std::int64_t accountId, int index) {
    const std::vector<state::Guild*> ranked = ranking();
    const int pages = std::max(1, (static_cast<int>(ranked.size()) + kPageSize - 1) / kPageSize);
    const int page = std::clamp(index, 1, pages);
    STCGetGuildList list;
    list.set_pagenum(page);
    list.set_guildtotlenum(static_cast<int>(ranked.size()));
    list.set_numonpage(kPageSize);
    for (std::size_t at = static_cast<std::size_t>((page - 1) * kPageSize);
         at < ranked.size() && at < static_cast<std::size_t>(page * kPageSize); ++at) {
        const state::Guild& guild = *ranked[at];
        GuildListMember& row = *list.add_guilds();
        row.set_id(guild.id());
        row.set_guildname(guild.name());
        row.set_guildlevel(guild.level());
        row.set_guildmembernum(guild.members_size());
        row.set_maxguildmembernum(capOf(guild));
        row.set_guildnotice(guild.notice());
        row.set_hadapply(std::ranges::any_of(guild.applications(), [&](const state::GuildApplication& application) {
            return application.accountid() == accountId;
        }));
    }
    return list;
}

/// 0 while online; a resident was last seen some hours ago, the same for each.
std::int64_t Guilds::lastTimeOf(std::int64_t accountId) {
    if (m_friends.isOnline(accountId)) return 0;
    return m_context.now().time_since_epoch().count() - (1 + accountId % kLongestAbsence) * kHour;
}

void Guilds::dropApplicationsOf(std::int64_t accountId) {
    for (state::Guild& guild : *guilds().mutable_guilds()) {
        eraseIf(*guild.mutable_applications(),
                [&](const state::GuildApplication& application) { return application.accountid() == accountId; });
    }
}

void Guilds::info(Session& session, const CTSGuildInfo&) {
    guilds();
    STCGuildInfo reply;
    const state::Guild* guild = guildOfMember(m_context.database.world(), session.accountId());
    reply.set_isguildmember(guild != nullptr);
    if (guild) {
        *reply.mutable_guildinfo() = infoOf(*guild);
    } else {
        *reply.mutable_firstpage() = pageOf(session.accountId(), 1);
    }
    session.reply(reply);
}

void Guilds::list(Session& session, const CTSGetGuildList& request) {
    session.reply(pageOf(session.accountId(), request.index()));
}

void Guilds::apply(Session& session, const CTSApplyJoin& request) {
    state::Guild* guild = find(request.id());
    require(guild != nullptr, error::GUILD_NOTFOUND);
    const bool applied = std::ranges::any_of(guild->applications(), [&](const state::GuildApplication& application) {
        return application.accountid() == session.accountId();
    });
    require(!applied, error::GUILD_APPLY_ALREADYEXIST);
    STCApplyJoin reply;
    reply.set_id(guild->id());
    // A member of a guild may not ask to join another.
    reply.set_issuccess(guildOfMember(m_context.database.world(), session.accountId()) == nullptr);
    if (reply.issuccess()) {
        state::GuildApplication& application = *guild->add_applications();
        application.set_id(m_context.database.newId());
        application.set_accountid(session.accountId());
    }
    session.reply(reply);
}

void Guilds::cancel(Session& session, const CTSCancelApply& request) {
    state::Guild* guild = find(request.id());
    require(guild != nullptr, error::GUILD_NOTFOUND);
    const auto& applications = guild->applications();
    require(std::ranges::any_of(
                applications, [&](const auto& application) { return application.accountid() == session.accountId(); }),
            error::GUILD_NOTFOUND_APPLY);
    eraseIf(*guild->mutable_applications(),
            [&](const state::GuildApplication& application) { return application.accountid() == session.accountId(); });
    STCCancelApply reply;
    reply.set_id(guild->id());
    session.reply(reply);
}

/// A president hands the guild on before leaving, unless nobody else is left; the last to leave ends it.
void Guilds::quit(Session& session, const CTSQuitGuild&) {
    state::Guild& guild = ownGuild(session);
    const state::GuildMember* self = memberOf(guild, session.accountId());
    require(self->position() != MemberPosition_President || guild.members_size() == 1, error::GUILD_INHERIT_FIRST);
    eraseIf(*guild.mutable_members(),
            [&](const state::GuildMember& member) { return isNamed(member, session.accountId()); });
    if (guild.members().empty()) {
        eraseIf(*guilds().mutable_guilds(), [&](const state::Guild& kept) { return kept.id() == guild.id(); });
    }
    STCQuitGuild reply;
    reply.set_issuccess(true);
    session.reply(reply);
}

void Guilds::found(Session& session, const CTSSetUp& request) {
    state::Account& account = session.account();
    require(!request.guildname().empty(), error::GUILD_NEED_GUILDNAME);
    guilds();
    require(guildOfMember(m_context.database.world(), account.id()) == nullptr, error::PARAM);
    require(account.member().grade() >= kFoundingLevel, error::GUILD_NOTENOUGH_LEVEL);
    const bool taken = std::ranges::any_of(
        guilds().guilds(), [&](const state::Guild& guild) { return guild.name() == request.guildname(); });
    require(!taken, error::GUILD_EXIST_GUILDNAME);
    STCSetUp reply;
    // A name too long to show is declined.
    if (base::utf8::length(request.guildname()) > kLongestName) {
        reply.set_issuccess(false);
        return session.reply(reply);
    }
    Grant(m_context, account).charge(proto::award::SILVER, kFoundingGold).push(session, 0, proto::award::GUILD_SETUP);
    dropApplicationsOf(account.id());

    state::Guild& guild = *guilds().add_guilds();
    guild.set_id(m_context.database.newId());
    guild.set_name(request.guildname());
    guild.set_level(1);
    guild.set_notice("欢迎加入" + request.guildname() + "！");
    state::GuildMember& president = *guild.add_members();
    president.set_accountid(account.id());
    president.set_position(MemberPosition_President);
    // A few residents near the founder's level who have no guild ask to join at once.
    int asked = 0;
    for (const state::Resident& resident : m_population.residents()) {
        if (asked == kFirstApplicants) break;
        const state::Account& other = m_population.accountOf(resident);
        if (other.member().grade() < std::max(kApplicantLevel, account.member().grade() - 10)) continue;
        if (guildOfMember(m_context.database.world(), other.id()) != nullptr) continue;
        state::GuildApplication& application = *guild.add_applications();
        application.set_id(m_context.database.newId());
        application.set_accountid(other.id());
        ++asked;
    }
    reply.set_issuccess(true);
    *reply.mutable_guildinfo() = infoOf(guild);
    session.reply(reply);
}

void Guilds::applications(Session& session, const CTSApplyInfo&) {
    state::Guild& guild = ownGuild(session);
    officer(session, guild);
    STCApplyInfo reply;
    for (const state::GuildApplication& application : guild.applications()) {
        state::Account* applicant = m_context.database.findAccount(application.accountid());
        if (applicant == nullptr) continue;
        GuildApply& shown = *reply.add_applies();
        shown.set_id(application.id());
        shown.set_applicantid(applicant->id());
        shown.set_applicantname(applicant->member().name());
        shown.set_applicantlevel(applicant->member().grade());
        shown.set_applicantpower(static_cast<int>(fightingOf(m_context.tables, *applicant, proto::lineup::pve)));
        shown.set_lasttime(lastTimeOf(applicant->id()));
    }
    session.reply(reply);
}

/// Each decision is answered; one that can no longer be carried out drops its application all the same.
void Guilds::decide(Session& session, const CTSManageApply& request) {
    state::Guild& guild = ownGuild(session);
    officer(session, guild);
    STCManageApply reply;
    for (const ApplyResult& decision : request.results()) {
        ApplyAnswer& answer = *reply.add_results();
        answer.set_applyid(decision.applyid());
        const auto found = std::ranges::find(guild.applications(), decision.applyid(), &state::GuildApplication::id);
        if (found == guild.applications().end()) {
            answer.set_result(ApplyResult_NotFound);
            continue;
        }
        const std::int64_t applicant = found->accountid();
        eraseIf(*guild.mutable_applications(),
                [&](const state::GuildApplication& application) { return application.id() == decision.applyid(); });
        if (decision.type() != Manager_Pass) {
            answer.set_result(ApplyResult_Refuse);
        } else if (guildOfMember(m_context.database.world(), applicant) != nullptr) {
            answer.set_result(ApplyResult_HadGuild);
        } else if (guild.members_size() >= capOf(guild)) {
            answer.set_result(ApplyResult_NotMore);
        } else {
            answer.set_result(ApplyResult_Join);
            state::GuildMember& member = *guild.add_members();
            member.set_accountid(applicant);
            member.set_position(MemberPosition_Normal);
            dropApplicationsOf(applicant);
        }
    }
    session.reply(reply);
}

void Guilds::members(Session& session, const CTSGuildMemberInfo&) {
    const state::Guild& guild = ownGuild(session);
    STCGuildMemberInfo reply;
    for (const state::GuildMember& entry : guild.members()) {
        state::Account* account = m_context.database.findAccount(entry.accountid());
        if (account == nullptr) continue;
        GuildMemberInfo& member = *reply.add_members();
        member.set_id(account->id());
        member.set_viplevel(account->member().vipgrad());
        member.set_name(account->member().name());
        member.set_rolegrade(account->member().grade());
        member.set_rolepower(static_cast<int>(fightingOf(m_context.tables, *account, proto::lineup::pve)));
        member.set_position(entry.position());
        member.set_contribution(entry.contribution());
        member.set_lasttime(lastTimeOf(account->id()));
    }
    session.reply(reply);
}

/// The president may expel anyone else, the vice-president only ordinary members.
void Guilds::fire(Session& session, const CTSFireGuildMember& request) {
    state::Guild& guild = ownGuild(session);
    const state::GuildMember& self = officer(session, guild);
    for (const std::int64_t id : request.id()) {
        const state::GuildMember* target = memberOf(guild, id);
        require(target != nullptr && id != session.accountId(), error::GUILD_NOTFOUND_GUILDMEMBER);
        require(self.position() == MemberPosition_President || target->position() == MemberPosition_Normal,
                error::GUILD_NOENOUGH_POWER_KICKTHEMEMBER);
    }
    STCFireGuildMember reply;
    for (const std::int64_t id : request.id()) {
        eraseIf(*guild.mutable_members(), [&](const state::GuildMember& member) { return isNamed(member, id); });
        reply.add_id(id);
    }
    reply.set_guildmembernum(guild.members_size());
    session.reply(reply);
}

void Guilds::appoint(Session& session, const CTSAppoint& request) {
    state::Guild& guild = ownGuild(session);
    state::GuildMember& self = officer(session, guild);
    require(self.position() == MemberPosition_President, error::GUILD_NOENOUGH_POWER);
    state::GuildMember* target = memberOf(guild, request.guildmemberid());
    require(target != nullptr, error::GUILD_NOTFOUND_GUILDMEMBER);
    require(target != &self, error::GUILD_INVALID_APPOINT);
    switch (request.type()) {
        case AppointPosition_Manager:
            require(target->position() == MemberPosition_Normal, error::GUILD_INVALID_APPOINT);
            require(holderOf(guild, MemberPosition_Manager) == nullptr, error::GUILD_MANAGER_THEMAX);
            target->set_position(MemberPosition_Manager);
            break;
        case AppointPosition_Normal:
            require(target->position() == MemberPosition_Manager, error::GUILD_INVALID_APPOINT);
            target->set_position(MemberPosition_Normal);
            break;
        case AppointPosition_President:
            target->set_position(MemberPosition_President);
            self.set_position(MemberPosition_Normal);
            break;
        default: throw Refusal(error::GUILD_INVALID_APPOINT);
    }
    STCAppoint reply;
    reply.set_guildmemberid(request.guildmemberid());
    reply.set_type(request.type());
    session.reply(reply);
}

/// A notice too long to show is declined.
void Guilds::changeNotice(Session& session, const CTSChangeNotice& request) {
    state::Guild& guild = ownGuild(session);
    officer(session, guild);
    require(request.id() == guild.id(), error::GUILD_NOTFOUND_YOURGUILD);
    STCChangeNotice reply;
    reply.set_issuccess(base::utf8::length(request.newnotice()) <= kLongestNotice);
    if (reply.issuccess()) guild.set_notice(request.newnotice());
    session.reply(reply);
}

} // namespace devserver
