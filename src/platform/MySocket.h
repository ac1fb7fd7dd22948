#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "base/Frame.h"
#include "base/Log.h"

namespace platform {

/// The one connection to the game server. No call blocks, and the receiver is only ever called from poll().
class MySocket {
public:
    /// The connection events, which reach the receiver like messages without bytes.
    static constexpr int kConnected = 20140420;
    static constexpr int kClosed = 20140527;

    using Receiver = std::function<void(int code, const std::string& bytes)>;

    virtual ~MySocket() = default;

    void registerSocketScriptEvent(Receiver receiver) { m_receiver = std::move(receiver); }

    /// True if a connection already stands. Otherwise starts an attempt, unless one to that address is under way.
    /// An attempt that succeeds raises kConnected; one that fails raises nothing, so call again until it does.
    virtual bool connect(const std::string& host, int port) = 0;
    /// Dropped while no connection stands.
    virtual void send(int code, std::string_view bytes) = 0;
    /// Gives up an attempt, or closes the connection: what has not been delivered is dropped and kClosed follows.
    virtual void myClose() = 0;

    /// Delivers what has arrived, one message at a time, each inside the error boundary.
    void poll();

protected:
    explicit MySocket(const base::Log& log) : m_log(log) {}

    /// Moves bytes without waiting, and posts what arrives.
    virtual void exchange() = 0;
    void post(base::Frame frame) { m_arrived.push_back(std::move(frame)); }
    void dropUndelivered() { m_arrived.clear(); }
    const base::Log& log() const { return m_log; }

private:
    const base::Log& m_log;
    Receiver m_receiver;
    std::deque<base::Frame> m_arrived;
};

} // namespace platform
