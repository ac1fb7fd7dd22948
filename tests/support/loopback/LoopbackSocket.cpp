/*
 * Joins client and server through one queue of frames ordered by due time. A request goes straight
 * to the session, or to the answers that a rule holds for its code; either way the replies pass
 * through forward, which may edit, drop or delay them. The exchange step opens a pending
 * connection, collects what the session has due, then logs and posts the frames whose time has
 * come.
 */
#include "support/loopback/LoopbackSocket.h"

#include <utility>

#include "devserver/Refusal.h"
#include "protocol/transcode.pb.h"

namespace support {

bool LoopbackSocket::connect(const std::string& host, int port) {
    if (connected()) return true;
    m_attempts.push_back(fmt::format("{}:{}", host, port));
    m_connecting = m_reachable;
    return false;
}

void LoopbackSocket::send(int code, std::string_view bytes) {
    const base::Frame request{code, std::string(bytes)};
    m_sent.add(request);
    if (!connected()) return;
    // An empty list of answers still counts as a rule: the request gets no reply and does not
    // reach the server.
    if (const auto& answers = m_rules[code].answers) {
        for (const auto& answer : *answers) forward(answer);
    } else {
        m_server.receive(*m_session, request);
        collect();
    }
}

void LoopbackSocket::myClose() {
    m_connecting = false;
    if (!connected()) return;
    dropUndelivered();
    disconnect();
}

devserver::Session& LoopbackSocket::session() {
    if (!connected()) throw base::Failure("no connection stands");
    return *m_session;
}

void LoopbackSocket::push(int code, const Message& message) {
    pushBytes(code, message.SerializePartialAsString());
}

void LoopbackSocket::pushBytes(int code, std::string bytes) {
    // Skips forward, so rules to edit, drop or delay do not touch pushed messages.
    m_underWay.emplace(m_clock.now(), base::Frame{code, std::move(bytes)});
}

void LoopbackSocket::replace(int code, const Message& reply) {
    m_rules[code].answers = std::vector{base::Frame{code, reply.SerializePartialAsString()}};
}

void LoopbackSocket::refuse(int code, int errorType) {
    auto report = devserver::Refusal(proto::error::UNKNOW).report(code);
    report.set_type(errorType);
    // The answer travels under the exception code, so rules for server messages apply to it by
    // that code, not by the refused one.
    m_rules[code].answers = std::vector{base::Frame{proto::code::EXCEPTION_MSG, report.SerializeAsString()}};
}

void LoopbackSocket::abandonConnection() {
    registerSocketScriptEvent({});
    myClose();
    // myClose returns early without a connection, yet pushed frames may be waiting even then.
    m_underWay.clear();
    dropUndelivered();
}

void LoopbackSocket::exchange() {
    if (std::exchange(m_connecting, false)) {
        m_session = m_server.accept();
        post({kConnected});
    }
    if (connected()) collect();
    // Frames with equal times leave in the order they were queued. One delayed by 50 ms at 100 is
    // due at 150, behind one queued at 120 without delay.
    while (!m_underWay.empty() && m_underWay.begin()->first <= m_clock.now()) {
        base::Frame frame = std::move(m_underWay.extract(m_underWay.begin()).mapped());
        m_received.add(frame);
        post(std::move(frame));
    }
}

void LoopbackSocket::collect() {
    for (base::Frame& frame : m_session->takeDue()) forward(std::move(frame));
}

void LoopbackSocket::forward(base::Frame frame) {
    const Rule& rule = m_rules[frame.code];
    if (rule.edit) rule.edit(frame.payload);
    if (!rule.dropped) m_underWay.emplace(m_clock.now() + rule.delay, std::move(frame));
}

void LoopbackSocket::disconnect() {
    m_session.reset();
    m_underWay.clear();
    post({kClosed});
}

} // namespace support
