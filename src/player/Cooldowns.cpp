/*
 * Turns the remaining times that the server sends into end times on the server's clock, so that
 * the time left can be worked out at any moment without a running timer.
 */
#include "player/Cooldowns.h"

#include "core/Context.h"
#include "protocol/cd.pb.h"
#include "protocol/transcode.pb.h"

namespace player {

Cooldowns::Cooldowns(core::Context& context) : m_context(context) {
    context.socket.bind<proto::cd::STCGetCds>(proto::code::CD_GET_ALL_CD, [this](const auto& reply) {
        // The full list replaces everything, so a cooldown it leaves out is forgotten.
        clear();
        for (const auto& record : reply.cds()) store(record);
    });
    context.socket.bind<proto::cd::STCUpdateCD>(proto::code::CD_CLEAR, [this](const auto& reply) {
        // Stored before the signal, so a listener that asks for this id reads the new state.
        store(reply.cd());
        updated(reply.cd().id());
    });
}

std::optional<Cooldown> Cooldowns::getCDByKye(int id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? std::nullopt : std::optional(found->second);
}

double Cooldowns::secondsLeft(int id) const {
    const auto cooldown = getCDByKye(id);
    return cooldown ? std::max(0.0, cooldown->endsAt - m_context.clock.serverTime()) : 0;
}

void Cooldowns::sendCTSClearMemberCd(int id) {
    proto::cd::CTSClearMemberCd request;
    request.set_id(id);
    m_context.socket.send(proto::code::CD_CLEAR, request);
}

void Cooldowns::store(const proto::cd::CdGPB& record) {
    // With a server time of 940 and an outtime of 60 it ends at 1000; secondsLeft then gives 10 at
    // 990 and 0 from 1000 on.
    const double endsAt = m_context.clock.serverTime() + static_cast<double>(record.outtime());
    m_byId[record.id()] = {record.isoverflow(), record.price(), endsAt};
}

} // namespace player
