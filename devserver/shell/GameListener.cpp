/*
 * Runs the game socket entirely on the thread that calls poll: new connections are paired with
 * server sessions, requests go in, due answers go out, and closed streams are dropped.
 */
#include "devserver/shell/GameListener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "devserver/shell/BusyPort.h"

namespace devserver {

using asio::ip::tcp;

struct GameListener::Acceptor {
    // The try covers the member initialisers as well, so a failure to open or bind the socket also
    // leaves as BusyPort.
    explicit Acceptor(int port) try
        : socket(io, {asio::ip::make_address(Options::kHost), static_cast<asio::ip::port_type>(port)}) {
        // Otherwise accept would wait for a client and hold up the loop that calls poll.
        socket.non_blocking(true);
    } catch (const asio::system_error&) {
        throw BusyPort(port);
    }

    std::optional<int> accept() {
        asio::error_code error;
        tcp::socket client = socket.accept(error);
        return error ? std::nullopt : std::optional(client.release());
    }

    // Must stay above `socket`, which is constructed from it and destroyed before it.
    asio::io_context io;
    tcp::acceptor socket;
};

GameListener::GameListener(Server& server, int port) : m_server(server), m_acceptor(std::make_unique<Acceptor>(port)) {}

// Defined here because the unique_ptr can delete Acceptor only where the type is complete.
GameListener::~GameListener() = default;

int GameListener::port() const {
    return m_acceptor->socket.local_endpoint().port();
}

void GameListener::poll() {
    while (const auto descriptor = m_acceptor->accept()) m_clients.emplace_back(*descriptor, m_server.accept());
    for (auto& [stream, session] : m_clients) {
        for (const base::Frame& request : stream.exchange()) m_server.receive(*session, request);
        for (const base::Frame& answer : session->takeDue()) stream.send(answer.code, answer.payload);
    }
    m_clients.remove_if([](const Client& client) { return !client.stream.open(); });
}

} // namespace devserver
