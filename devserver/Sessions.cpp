#include "devserver/Sessions.h"

#include <algorithm>

namespace devserver {

void Sessions::forEachLoggedIn(const std::function<void(Session&)>& visit) {
    std::erase_if(m_sessions, [](const auto& session) { return session.expired(); });
    // A visit may connect others, who wait for the next round. Indices stay valid while the list grows.
    for (std::size_t index = 0, count = m_sessions.size(); index < count; ++index) {
        if (const auto session = m_sessions[index].lock(); session && session->loggedIn()) visit(*session);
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
