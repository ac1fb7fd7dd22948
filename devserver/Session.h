#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "base/Frame.h"
#include "devserver/Clock.h"

namespace google::protobuf {
class MessageLite;
}

namespace devserver {

class Database;
namespace state {
class Account;
}

/// One client's game connection. Whoever carries its bytes owns it, and lets go of it when the client has gone.
class Session {
public:
    using Message = google::protobuf::MessageLite;

    Session(Database& database, Clock clock) : m_database(database), m_clock(std::move(clock)) {}

    /// Sends under the code of the request being handled.
    void reply(const Message& message) { push(m_requestCode, message); }
    /// Throws when the message lacks a required field.
    void push(int code, const Message& message) { pushAfter({}, code, message); }
    void pushAfter(std::chrono::milliseconds delay, int code, const Message& message);

    void logIn(std::int64_t accountId) { m_accountId = accountId; }
    bool loggedIn() const { return m_accountId != 0; }
    /// 0 while nobody is logged in.
    std::int64_t accountId() const { return m_accountId; }
    /// Refuses the request while nobody is logged in.
    state::Account& account() const;

    /// A feature's state for this connection alone, such as a running battle; made at the first call.
    template <class State>
    State& local() {
        std::shared_ptr<void>& state = m_locals[typeid(State)];
        if (!state) state = std::make_shared<State>();
        return *static_cast<State*>(state.get());
    }

    /// Runs a request's handler. If that throws, the account and the unsent messages are as they were before.
    void transact(int requestCode, const std::function<void()>& handler);
    /// The messages whose time has come, in the order of sending.
    std::vector<base::Frame> takeDue();

private:
    struct Outgoing {
        Time due;
        base::Frame frame;
    };

    Database& m_database;
    Clock m_clock;
    std::int64_t m_accountId = 0;
    int m_requestCode = 0;
    std::vector<Outgoing> m_outbox;
    std::map<std::type_index, std::shared_ptr<void>> m_locals;
};

} // namespace devserver
