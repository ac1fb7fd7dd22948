#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Connection.h"
#include "devserver/Clock.h"
#include "protocol/chat.pb.h"
#include "protocol/member.pb.h"

namespace devserver {

struct Context;
class Population;
class Session;

/// The world channel, which every logged-in player hears and where the residents talk now and then, and private lines
/// between players who are both logged in. A resident who is spoken to privately answers. Only the world channel has a
/// cooldown. A guild's line reaches the members of the speaker's guild.
class Chat {
public:
    static constexpr std::chrono::seconds kWorldCooldown{30};

    Chat(Context& context, Population& population);

    /// Who hears what is said on the master channel, which nobody else hears; without one it is refused.
    using MasterLine = std::function<void(Session&, const std::string& text)>;
    void onMasterLine(MasterLine handler) { m_onMasterLine = std::move(handler); }

private:
    void say(Session& session, const proto::chat::CTSChatMessage& request);
    void sayToGuild(Session& session, const proto::chat::CTSChatMessage& request);
    proto::chat::STCChatMessage lineOf(const proto::member::MemberGPB& speaker, int channel, const std::string& text);
    /// A resident says one of its lines on the world channel, every little while.
    void chatter();

    Context& m_context;
    Population& m_population;
    base::Connection m_onTick;
    std::uint64_t m_spoken = 0;
    std::optional<Time> m_lastChatter;
    MasterLine m_onMasterLine;
};

} // namespace devserver
