#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>
#include <utility>

#include "base/Failure.h"

namespace support {

/// A server on a free loopback port that does only what the test says. It refuses connections until it listens.
class RawPeer {
public:
    RawPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(m_listener, generic, size) != 0) throw base::Failure("no free port");
        ::getsockname(m_listener, generic, &size);
        m_port = ntohs(address.sin_port);
    }
    ~RawPeer() {
        hangUp();
        ::close(m_listener);
    }

    int port() const { return m_port; }
    void listen() { ::listen(m_listener, 4); }
    void accept() { m_client = ::accept(m_listener, nullptr, nullptr); }
    void write(std::string_view bytes) { ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void hangUp() { ::close(std::exchange(m_client, -1)); }

private:
    int m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int m_client = -1;
    int m_port = 0;
};

} // namespace support
