/*
 * Pairs players for live duels and plays battles between residents for onlookers. A seek request
 * either leaves a wait mark on its session or uses up the mark of another who waits, and the tick
 * turns a mark that has grown too old into a battle with a resident. That mark is cleared on
 * login, on stop and before the waiting player's battle begins, so one wait leads to one battle.
 * Duels run on through Battles, while a shown battle is played out here at once and only its
 * sending is spread over time.
 */
#include "devserver/arena/Duels.h"

#include <optional>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/arena/Arena.h"
#include "devserver/battle/Battles.h"
#include "devserver/battle/Roster.h"
#include "devserver/population/Population.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::pvp;

// Kept for each session; empty while the player is not seeking, otherwise the moment the wait
// began.
struct Seeking {
    std::optional<Time> since;
};

void tellState(Session& session, PvpState state) {
    STCState reply;
    reply.set_state(state);
    session.reply(reply);
}

void logEnd(const Context& context, const Battle& battle) {
    const auto& record = battle.record();
    const auto& winner = battle.leftWon() ? record.one() : record.two();
    context.log.info("{} won the duel of {} and {}", winner.name(), record.one().name(), record.two().name());
}

} // namespace

Duels::Duels(Context& context, Population& population, Battles& battles)
    : m_context(context), m_population(population), m_battles(battles) {
    context.socket.bind(code::PVP_STATE, this, &Duels::seekOrStop);
    context.socket.bind(code::PVP_LOOK_VIDEO, this, &Duels::lookVideo);
    m_onLogin = context.loggingIn.connect([](Session& session) { session.local<Seeking>().since.reset(); });
    // With a wait of 4 seconds, a mark set at second 10 is served by the first tick at or after
    // second 14.
    m_onTick = context.ticked.connect([this](Session& session) {
        const auto& since = session.local<Seeking>().since;
        if (since && m_context.now() - *since >= kBotWait) matchWithResident(session);
    });
}

void Duels::seekOrStop(Session& session, const CTSPvpState& request) {
    require(request.state() == seek || request.state() == stop, error::PARAM);
    auto& since = session.local<Seeking>().since;
    if (request.state() == stop) {
        since.reset();
        return tellState(session, stop);
    }
    state::Account& account = session.account();
    Army mine = armyOf(m_context.tables, account, Arena::kArenaFormation);
    tellState(session, seek);

    // The walk cannot be left early, so the first match is kept and later ones are passed over.
    // Comparing accounts keeps a player from being paired with himself.
    Session* other = nullptr;
    m_context.sessions.forEachLoggedIn([&](Session& candidate) {
        const bool seeks = candidate.local<Seeking>().since.has_value();
        if (!other && seeks && candidate.accountId() != account.id()) other = &candidate;
    });
    if (!other) {
        // Seeking again while nobody else waits starts the wait anew.
        since = m_context.now();
        return;
    }
    // The one who waited stands on the left.
    other->local<Seeking>().since.reset();
    Army theirs = armyOf(m_context.tables, other->account(), Arena::kArenaFormation);
    const auto& record = m_battles.beginDuel(*other, session, std::move(theirs), std::move(mine),
                                             [this](Session&, const Battle& battle) { logEnd(m_context, battle); });
    STCStart start;
    *start.mutable_battlegpb() = record;
    other->push(code::PVP_START, start);
    *start.mutable_battlegpb() = Battles::swapped(record);
    session.push(code::PVP_START, start);
}

void Duels::matchWithResident(Session& session) {
    // Cleared before the battle begins, or the next tick would find the old mark and begin
    // another.
    session.local<Seeking>().since.reset();
    state::Account& account = session.account();
    state::Account& resident = *m_context.database.findAccount(residentNear(account.member().grade()));
    STCStart start;
    *start.mutable_battlegpb() = m_battles.begin(session, armyOf(m_context.tables, account, Arena::kArenaFormation),
                                                 armyOf(m_context.tables, resident, Arena::kArenaFormation),
                                                 [this](Session&, const Battle& battle) { logEnd(m_context, battle); });
    session.push(code::PVP_START, start);
}

// Relies on the residents standing in rising order of grade and on there being at least one. With
// grades 5, 8 and 12, level 10 stops at 12 and gives the 8, while level 3 stops at once and gives
// the 5. Among equals the last is taken.
std::int64_t Duels::residentNear(int level) {
    const auto& residents = m_population.residents();
    std::int64_t chosen = residents.begin()->accountid();
    for (const state::Resident& resident : residents) {
        if (m_population.accountOf(resident).member().grade() > level) break;
        chosen = resident.accountid();
    }
    return chosen;
}

void Duels::lookVideo(Session& session, const CTSLookVideo&) {
    session.reply(STCLookVideo());
    const auto& residents = m_population.residents();
    const int count = residents.size();
    // Neighbours in level, so that the battle is worth watching.
    const int first = m_context.random.between(0, count - 2);
    const int second = first + 1;
    const auto armyOfResident = [&](int index) {
        return armyOf(m_context.tables, m_population.accountOf(residents[index]), Arena::kArenaFormation);
    };
    Battle battle(m_context.tables, armyOfResident(first), armyOfResident(second), m_context.random.next());

    STCStartVideo start;
    *start.mutable_battlegpb() = battle.record();
    session.push(code::PVP_START_VIDEO, start);
    // The rounds are all computed in this call. Counting from 1 sends the first a second after the
    // start, the second after two seconds, and so on.
    for (int chunk = 1; !battle.isOver(); ++chunk) {
        STCVideo video;
        *video.mutable_step() = battle.playRound({.automatic = true});
        session.pushAfter(chunk * kChunkPause, code::PVP_VIDEO, video);
    }
}

} // namespace devserver
