/*
 * Sends what a player says to the listeners of its channel and lets the residents talk. say picks
 * the path by channel: the speaker gets the line back as the reply, and the others get it as a
 * push. The master channel is different, since its text goes to a registered handler that answers
 * by itself. Private answers and the residents' world lines are picked in turn by one shared
 * counter, m_spoken.
 */
#include "devserver/chat/Chat.h"

#include <optional>

#include "base/Text.h"
#include "devserver/Context.h"
#include "devserver/guild/Guilds.h"
#include "devserver/population/Population.h"

namespace devserver {
namespace {

using namespace proto::chat;

constexpr std::chrono::seconds kChatterInterval{60};
constexpr std::chrono::milliseconds kAnswerDelay{1500};

// Kept through the session's local storage; empty until the first world line.
struct Speaker {
    std::optional<Time> lastWorldLine;
};

} // namespace

Chat::Chat(Context& context, Population& population) : m_context(context), m_population(population) {
    context.socket.bind(proto::code::CHAT_CHAT_MESSAGE, this, &Chat::say);
    // The session that ticks does not matter. m_lastChatter belongs to the whole chat, so more
    // sessions do not make the residents talk more often.
    m_onTick = context.ticked.connect([this](Session&) { chatter(); });
}

STCChatMessage Chat::lineOf(const proto::member::MemberGPB& speaker, int channel, const std::string& text) {
    STCChatMessage line;
    line.set_channel(channel);
    line.set_from(speaker.name());
    // The portrait is stored as text; one that does not parse as a number is sent as 0.
    line.set_headportrait(static_cast<int>(base::parseInteger(speaker.headportrait()).value_or(0)));
    line.set_msg(text);
    line.set_time(m_context.now().time_since_epoch().count());
    line.set_vip(speaker.vipgrad());
    return line;
}

/// The speaker is always the session's player, whatever the request says.
void Chat::say(Session& session, const CTSChatMessage& request) {
    require(!request.msg().empty(), proto::error::PARAM);
    const proto::member::MemberGPB& sender = session.account().member();
    if (request.channel() == MASTER) {
        require(m_onMasterLine != nullptr, proto::error::CHAT_GM_SHUTDOWN);
        return m_onMasterLine(session, request.msg());
    }
    if (request.channel() == WORLD) {
        auto& [lastWorldLine] = session.local<Speaker>();
        // A refused line leaves the stored time alone, so trying early does not lengthen the wait.
        // After exactly 30 seconds a line is accepted.
        require(!lastWorldLine || m_context.now() - *lastWorldLine >= kWorldCooldown,
                proto::error::CHAT_INTERVAL_SHORT);
        lastWorldLine = m_context.now();
        const STCChatMessage line = lineOf(sender, WORLD, request.msg());
        session.reply(line);
        m_context.sessions.forEachLoggedIn([&](Session& other) {
            // The speaker already has the line from the reply above.
            if (&other != &session) other.push(proto::code::CHAT_CHAT_MESSAGE, line);
        });
        return;
    }
    if (request.channel() == GUILD) return sayToGuild(session, request);
    require(request.channel() == PRIVATE_CHAT, proto::error::PARAM);
    const state::Account* partner = m_context.database.findAccountNamed(request.target());
    require(partner != nullptr && partner->id() != sender.id(), proto::error::CHAT_NOT_FIND_MEMBER);
    const state::Resident* resident = m_population.find(partner->id());
    // A resident counts as present without a session; another player must be online.
    require(resident != nullptr || m_context.sessions.isOnline(partner->id()), proto::error::CHAT_NOT_FIND_MEMBER);

    const STCChatMessage line = lineOf(sender, PRIVATE_CHAT, request.msg());
    session.reply(line);
    // A line to a resident is pushed to nobody; it is answered below, if the resident has lines.
    if (resident == nullptr) {
        m_context.sessions.push(partner->id(), proto::code::CHAT_CHAT_MESSAGE, line);
    } else if (!resident->chatlines().empty()) {
        const auto& lines = resident->chatlines();
        const std::string& answer = lines[static_cast<int>(m_spoken++ % static_cast<std::uint64_t>(lines.size()))];
        session.pushAfter(kAnswerDelay, proto::code::CHAT_CHAT_MESSAGE,
                          lineOf(partner->member(), PRIVATE_CHAT, answer));
    }
}

/// The speaker's guild hears it, those of its members who are logged in.
void Chat::sayToGuild(Session& session, const CTSChatMessage& request) {
    // Membership comes from the world record and not from the request, so a player can speak only
    // to their own guild.
    const state::Guild* guild = guildOfMember(m_context.database.world(), session.accountId());
    require(guild != nullptr, proto::error::GUILD_NOTFOUND_YOURGUILD);
    const STCChatMessage line = lineOf(session.account().member(), GUILD, request.msg());
    session.reply(line);
    for (const state::GuildMember& member : guild->members()) {
        if (member.accountid() != session.accountId()) {
            m_context.sessions.push(member.accountid(), proto::code::CHAT_CHAT_MESSAGE, line);
        }
    }
}

void Chat::chatter() {
    const Time now = m_context.now();
    // The first tick only starts the clock, so the first resident speaks a full interval later.
    if (!m_lastChatter) m_lastChatter = now;
    if (now - *m_lastChatter < kChatterInterval) return;
    // Set before the checks below, so a resident without lines uses up its turn in silence.
    m_lastChatter = now;
    const auto& residents = m_population.residents();
    if (residents.empty()) return;
    const state::Resident& resident =
        residents[static_cast<int>(m_spoken++ % static_cast<std::uint64_t>(residents.size()))];
    if (resident.chatlines().empty()) return;
    const std::string& text =
        resident.chatlines(static_cast<int>(m_spoken % static_cast<std::uint64_t>(resident.chatlines_size())));
    const STCChatMessage line = lineOf(m_population.accountOf(resident).member(), WORLD, text);
    m_context.sessions.forEachLoggedIn([&](Session& session) { session.push(proto::code::CHAT_CHAT_MESSAGE, line); });
}

} // namespace devserver
