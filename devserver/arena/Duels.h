#pragma once

#include <chrono>
#include <cstdint>

#include "base/Connection.h"

namespace proto::pvp {
class CTSLookVideo;
class CTSPvpState;
} // namespace proto::pvp

namespace devserver {

struct Context;
class Battles;
class Population;
class Session;

/// The arena's live duels and the battles it shows to onlookers. A player who seeks is matched with another who
/// seeks, or after a while with a resident whom the server plays. Nothing is won or lost on the ladder.
class Duels {
public:
    static constexpr std::chrono::seconds kBotWait{4};
    static constexpr std::chrono::milliseconds kChunkPause{1000};

    Duels(Context& context, Population& population, Battles& battles);

private:
    void seekOrStop(Session& session, const proto::pvp::CTSPvpState& request);
    void lookVideo(Session& session, const proto::pvp::CTSLookVideo& request);
    void matchWithResident(Session& session);
    /// A resident of the level, or of the nearest level below it; the lowest when every one is above.
    std::int64_t residentNear(int level);

    Context& m_context;
    Population& m_population;
    Battles& m_battles;
    base::Connection m_onLogin;
    base::Connection m_onTick;
};

} // namespace devserver
