/*
 * Queues a connection's outgoing messages with the time they fall due and lets a failed request be
 * rolled back. Messages are serialised when queued, so later changes to the original do not show.
 */
#include "devserver/Session.h"

#include <fmt/core.h>

#include <optional>

#include "base/Failure.h"
#include "devserver/Database.h"
#include "devserver/Refusal.h"

namespace devserver {

void Session::pushAfter(std::chrono::milliseconds delay, int code, const Message& message) {
    if (!message.IsInitialized()) {
        throw base::Failure(fmt::format("{} lacks {}", message.GetTypeName(), message.InitializationErrorString()));
    }
    // An undelayed message must go out even if the clock is set back.
    m_outbox.push_back({delay.count() > 0 ? m_clock() + delay : Time::min(), {code, message.SerializeAsString()}});
}

state::Account& Session::account() const {
    state::Account* account = m_database.findAccount(m_accountId);
    require(account != nullptr, proto::error::PURVIEW);
    return *account;
}

// Restores the login, the outbox and the account logged in at the start. Other accounts and the
// state from local() keep their changes.
void Session::transact(int requestCode, const std::function<void()>& handler) {
    const auto accountId = m_accountId;
    const auto unsent = m_outbox.size();
    state::Account* const account = m_database.findAccount(accountId);
    // A full copy, taken before the handler can change anything. It is empty while nobody is
    // logged in, as in a login request.
    const auto before = account ? std::optional(*account) : std::nullopt;
    m_requestCode = requestCode;
    try {
        handler();
    } catch (...) {
        m_accountId = accountId;
        m_outbox.resize(unsent);
        if (account) *account = *before;
        throw;
    }
}

std::vector<base::Frame> Session::takeDue() {
    // Reads the clock once for both passes. Otherwise a message falling due between them would be
    // erased without being sent.
    const auto isDue = [now = m_clock()](const Outgoing& outgoing) { return outgoing.due <= now; };
    std::vector<base::Frame> frames;
    for (Outgoing& outgoing : m_outbox) {
        if (isDue(outgoing)) frames.push_back(std::move(outgoing.frame));
    }
    std::erase_if(m_outbox, isDue);
    return frames;
}

} // namespace devserver
