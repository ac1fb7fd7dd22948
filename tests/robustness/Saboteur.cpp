/*
 * Breaks a simulated connection on purpose. A strike rolls once, then either harms the socket or
 * HTTP as a whole or passes one message code to spoilCode, which rolls again for the way that code
 * fails. The rolls share the seeded m_random, so their order matters for repeating a run.
 */
#include "robustness/Saboteur.h"

#include "protocol/error.pb.h"

namespace robustness {
namespace {

/// The player is likely to ask again for what was asked of late.
constexpr int kRecentRequests = 30;

std::chrono::milliseconds someDelay(base::Random& random) {
    return std::chrono::milliseconds(random.between(100, 20'000));
}

} // namespace

void Saboteur::strike() {
    support::Loopback& world = m_driver.world();
    const auto& sent = world.socket.sent().frames();
    const int roll = m_random.between(1, 20);
    if (roll <= 2) {
        world.socket.cut();
    } else if (roll == 3) {
        world.socket.setReachable(false);
    } else if (roll == 4) {
        world.http.fail("");
    } else if (roll == 5) {
        world.http.delay("", someDelay(m_random));
    } else if (const int last = static_cast<int>(sent.size()) - 1; roll <= 14 && last >= 0) {
        spoilCode(sent[m_random.between(std::max(0, last - kRecentRequests), last)].code);
    } else {
        // Rolls of 15 to 20 land here, and so do 6 to 14 while nothing has been sent, since last
        // is then -1.
        const auto codes = m_driver.context().socket.boundCodes();
        spoilCode(m_random.pick(codes));
    }
}

void Saboteur::spoilCode(int code) {
    support::LoopbackSocket& socket = m_driver.socket();
    switch (m_random.between(1, 4)) {
        case 1: return socket.ignore(code);
        case 2: return socket.refuse(code, proto::error::SYSTEM);
        case 3: return socket.drop(code);
        default: return socket.delay(code, someDelay(m_random));
    }
}

void Saboteur::relent() {
    m_driver.socket().restoreAll();
    m_driver.socket().setReachable(true);
    m_driver.world().http.restore();
}

} // namespace robustness
