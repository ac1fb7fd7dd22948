#pragma once

#include <map>
#include <memory>
#include <optional>

#include "devserver/Server.h"
#include "platform/MySocket.h"
#include "platform/WallClock.h"
#include "support/loopback/FrameLog.h"

namespace support {

/// The game socket, joined to the stand-in server. The server handles a request at once; the client gets the answers
/// at its next poll.
class LoopbackSocket : public platform::MySocket {
public:
    using Message = devserver::Session::Message;

    LoopbackSocket(devserver::Server& server, const platform::WallClock& clock, const base::Log& log)
        : MySocket(log), m_server(server), m_clock(clock) {}

    bool connect(const std::string& host, int port) override;
    void send(int code, std::string_view bytes) override;
    void myClose() override;

    /// Everything that the client has sent, also while no connection stood.
    FrameLog& sent() { return m_sent; }
    FrameLog& received() { return m_received; }
    /// "host:port" of every attempt to connect.
    const std::vector<std::string>& attempts() const { return m_attempts; }
    bool connected() const { return m_session != nullptr; }
    /// The server's end of the connection. Throws while none stands.
    devserver::Session& session();

    /// Delivers a message at the next poll, with or without a connection, and even if it lacks required fields.
    void push(int code, const Message& message);
    void pushBytes(int code, std::string bytes);
    /// The connection breaks.
    void cut() { myClose(); }
    /// While false, attempts to connect fail.
    void setReachable(bool reachable) { m_reachable = reachable; }

    // Rules for the requests under a code, which then never reach the server. They hold until restore().

    void ignore(int code) { m_rules[code].answers.emplace(); }
    void replace(int code, const Message& reply);
    void refuse(int code, int errorType);

    // Rules for the server's messages under a code.

    void drop(int code) { m_rules[code].dropped = true; }
    /// Other messages overtake a delayed one.
    void delay(int code, std::chrono::milliseconds time) { m_rules[code].delay = time; }
    void editBytes(int code, std::function<void(std::string& payload)> change) {
        m_rules[code].edit = std::move(change);
    }
    /// `change(Reply&)` alters each message on its way.
    template <class Reply, class Change>
    void edit(int code, Change change) {
        editBytes(code, [change](std::string& payload) {
            Reply reply;
            reply.ParsePartialFromString(payload);
            change(reply);
            payload = reply.SerializePartialAsString();
        });
    }

    void restore(int code) { m_rules.erase(code); }
    void restoreAll() { m_rules.clear(); }

    /// Ends the connection without a word to the game, which has ended.
    void abandonConnection();

private:
    struct Rule {
        std::optional<std::vector<base::Frame>> answers;
        bool dropped = false;
        std::chrono::milliseconds delay{};
        std::function<void(std::string& payload)> edit;
    };

    void exchange() override;
    void collect();
    void forward(base::Frame frame);
    void disconnect();

    devserver::Server& m_server;
    const platform::WallClock& m_clock;
    std::shared_ptr<devserver::Session> m_session;
    bool m_reachable = true;
    bool m_connecting = false;
    std::map<int, Rule> m_rules;
    std::multimap<platform::WallClock::Time, base::Frame> m_underWay;
    FrameLog m_sent;
    FrameLog m_received;
    std::vector<std::string> m_attempts;
};

} // namespace support
