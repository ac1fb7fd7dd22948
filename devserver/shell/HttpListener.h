#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "devserver/Server.h"

namespace httplib {
class Server;
}

namespace devserver {

/// Serves the update and account endpoints on loopback. It calls the server from threads of its own, holding the mutex.
class HttpListener {
public:
    /// Port 0 takes any free one. Throws BusyPort.
    HttpListener(Server& server, std::mutex& mutex, int port);
    ~HttpListener();

    int port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_http;
    int m_port;
    std::jthread m_thread;
};

} // namespace devserver
