#pragma once

#include <list>
#include <memory>

#include "base/FrameStream.h"
#include "devserver/Server.h"

namespace devserver {

/// Serves the game socket on loopback.
class GameListener {
public:
    /// Port 0 takes any free one. Throws BusyPort.
    GameListener(Server& server, int port);
    ~GameListener();

    int port() const;
    /// Accepts, reads and answers without waiting, and forgets the clients that have gone.
    void poll();

private:
    struct Acceptor;
    struct Client {
        Client(int descriptor, std::shared_ptr<Session> session) : stream(descriptor), session(std::move(session)) {}

        base::FrameStream stream;
        std::shared_ptr<Session> session;
    };

    Server& m_server;
    std::unique_ptr<Acceptor> m_acceptor;
    std::list<Client> m_clients;
};

} // namespace devserver
