#pragma once

#include <memory>
#include <string_view>

#include "devserver/Clock.h"
#include "devserver/HttpRouter.h"
#include "devserver/Options.h"
#include "devserver/Session.h"

namespace tables {
class Tables;
}

namespace devserver {

struct Context;
struct Features;

/// The stand-in for the update endpoint, the account endpoint and the game server. It does no input or output, and
/// the same seed, clock and requests give the same game.
class Server {
public:
    /// The tables and the log must outlive the server, and the server its sessions.
    Server(const tables::Tables& tables, const base::Log& log, Clock clock, Options options = {});
    ~Server();

    /// A new game connection, which lasts as long as the caller holds it.
    std::shared_ptr<Session> accept();
    /// Handles a request. Its answers wait in the session.
    void receive(Session& session, const base::Frame& request);
    /// The target is an address from its path on.
    HttpResponse get(std::string_view target);
    /// Lets the features act on the time that has passed.
    void tick();

    Context& context() { return *m_context; }
    Features& features() { return *m_features; }

private:
    std::unique_ptr<Context> m_context;
    std::unique_ptr<Features> m_features;
};

} // namespace devserver
