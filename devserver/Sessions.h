#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "devserver/Session.h"

namespace devserver {

/// The game connections that stand, through which a feature reaches players other than the one it is answering.
class Sessions {
public:
    using Message = Session::Message;

    void add(const std::shared_ptr<Session>& session) { m_sessions.push_back(session); }

    /// Sends to every connection that the account is logged in on, at once, and returns whether there was one. A
    /// refusal of the request being handled does not take it back: push to others once nothing can be refused.
    bool push(std::int64_t accountId, int code, const Message& message);
    /// Whether the account is logged in on some connection.
    bool isOnline(std::int64_t accountId);
    /// Each connection that is logged in, in the order of connecting.
    void forEachLoggedIn(const std::function<void(Session&)>& visit);

private:
    std::vector<std::weak_ptr<Session>> m_sessions;
};

} // namespace devserver
