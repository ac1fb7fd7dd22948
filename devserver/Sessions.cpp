#include "devserver/Sessions.h"

#include <algorithm>

namespace devserver {

void Sessions::forEachLoggedIn(const std::function<void(Session&)>& visit) {
    std::erase_if(m_sessions, [](const auto& session) { return session.expired(); });
    // A visit may connect or log in others, which wait for the next round.
    const auto standing = m_sessions;
    for (const auto& link : standing) {
        if (const auto session = link.lock(); session && session->loggedIn()) visit(*session);
    }
}

bool Sessions::push(std::int64_t accountId, int code, const Message& message) {
    bool reached = false;
    forEachLoggedIn([&](Session& session) {
        if (session.accountId() != accountId) return;
        session.push(code, message);
        reached = true;
    });
    return reached;
}

bool Sessions::isOnline(std::int64_t accountId) {
    bool online = false;
    forEachLoggedIn([&](Session& session) { online = online || session.accountId() == accountId; });
    return online;
}

} // namespace devserver
