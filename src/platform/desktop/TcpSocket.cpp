/*
 * Carries frames over one TCP connection, driven by poll() without a thread of its own. connect()
 * starts an Attempt, whose asio handlers run inside exchange() and leave their result in outcome;
 * finishAttempt() then turns it into a FrameStream or a warning. m_attempt and m_stream are never
 * both set, and a connection stands exactly while m_stream holds a value.
 */
#include "platform/desktop/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <utility>

namespace platform {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

/// After this long, the next call of connect() starts afresh.
constexpr std::chrono::seconds kAttemptPatience{10};

} // namespace

/// A name lookup and then a connect. Its pending steps keep it alive, so one that is given up is cancelled first.
struct TcpSocket::Attempt : std::enable_shared_from_this<Attempt> {
    Attempt(asio::io_context& io, std::string host, int port)
        : host(std::move(host)), port(port), resolver(io), socket(io) {}

    void start() {
        resolver.async_resolve(host, std::to_string(port), std::bind_front(&Attempt::resolved, shared_from_this()));
    }

    void resolved(const asio::error_code& error, const tcp::resolver::results_type& endpoints) {
        if (error) outcome = error;
        // A lookup that completes after cancel() finds outcome set and must not start a connect.
        if (outcome) return;
        asio::async_connect(
            socket, endpoints,
            [self = shared_from_this()](const asio::error_code& result, const auto&) { self->outcome = result; });
    }

    // Closing the socket ends a connect under way. The outcome stops a lookup that has yet to
    // report.
    void cancel() {
        outcome = asio::error::operation_aborted;
        asio::error_code ignored;
        socket.close(ignored);
    }

    const std::string host;
    const int port;
    // One limit for the lookup and the connect together.
    const Clock::time_point deadline = Clock::now() + kAttemptPatience;
    tcp::resolver resolver;
    tcp::socket socket;
    std::optional<asio::error_code> outcome;
};

TcpSocket::TcpSocket(const base::Log& log) : MySocket(log), m_io(std::make_unique<asio::io_context>()) {}

TcpSocket::~TcpSocket() = default;

bool TcpSocket::connect(const std::string& host, int port) {
    if (m_stream) return true;
    // Repeated calls for the same address leave the attempt running until its deadline, so a
    // caller may ask every frame.
    if (m_attempt && m_attempt->host == host && m_attempt->port == port && Clock::now() < m_attempt->deadline) {
        return false;
    }
    // No stream exists at this point, so this can only give up an old attempt and raises no
    // kClosed.
    myClose();
    m_attempt = std::make_shared<Attempt>(*m_io, host, port);
    m_attempt->start();
    return false;
}

void TcpSocket::send(int code, std::string_view bytes) {
    if (m_stream) m_stream->send(code, bytes);
}

void TcpSocket::myClose() {
    if (m_attempt) std::exchange(m_attempt, {})->cancel();
    if (!m_stream) return;
    // Must come before disconnect(), or the kClosed posted there would be dropped as well.
    dropUndelivered();
    disconnect();
}

void TcpSocket::exchange() {
    // An io_context that has run out of work stays stopped, and poll() would then run no handlers.
    m_io->restart();
    m_io->poll();
    if (m_attempt && m_attempt->outcome) finishAttempt();
    if (!m_stream) return;
    for (base::Frame& frame : m_stream->exchange()) {
        // Only this class may speak for the connection.
        if (frame.code != kConnected && frame.code != kClosed) post(std::move(frame));
    }
    // Checked after the frames are posted, so what arrived before the end is delivered ahead of
    // kClosed.
    if (!m_stream->open()) disconnect();
}

void TcpSocket::finishAttempt() {
    const auto attempt = std::exchange(m_attempt, {});
    if (const asio::error_code error = *attempt->outcome) {
        return log().warning("cannot connect to {}:{}: {}", attempt->host, attempt->port, error.message());
    }
    // release() gives up ownership of the native socket, so destroying the attempt does not close
    // it.
    m_stream.emplace(attempt->socket.release());
    post({kConnected});
}

void TcpSocket::disconnect() {
    m_stream.reset();
    post({kClosed});
}

} // namespace platform
