#include "devserver/shell/HttpListener.h"

#include <httplib.h>

#include "devserver/shell/BusyPort.h"

namespace devserver {
namespace {

/// The library's own options would let two servers share a port, each getting some of the requests.
void reuseAddressOnly(socket_t socket) {
    const int enabled = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
}

int bindPort(httplib::Server& http, int port) {
    http.set_socket_options(reuseAddressOnly);
    if (port == 0) return http.bind_to_any_port(Options::kHost);
    if (!http.bind_to_port(Options::kHost, port)) throw BusyPort(port);
    return port;
}

} // namespace

HttpListener::HttpListener(Server& server, std::mutex& mutex, int port)
    : m_http(std::make_unique<httplib::Server>()), m_port(bindPort(*m_http, port)) {
    m_http->set_keep_alive_max_count(1); // an idle connection would hold up the shutdown
    m_http->Get(".*", [&server, &mutex](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        HttpResponse answer = server.get(request.target);
        response.status = answer.status;
        response.body = std::move(answer.body);
    });
    m_thread = std::jthread([this] { m_http->listen_after_bind(); });
    // stop() has no effect until the listening has begun.
    while (!m_http->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    m_http->stop();
}

} // namespace devserver
