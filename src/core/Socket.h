#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"

namespace google::protobuf {
class MessageLite;
}

namespace core {

struct Context;

/// Carries every request to the game server and hands each reply and push to the handlers bound to its code.
class Socket {
public:
    explicit Socket(Context& context);

    /// Shows the spinner until the next reply, except for the heartbeat, the function-use notice and in a battle.
    /// A request that lacks a required field is logged and not sent.
    void send(int code, const google::protobuf::MessageLite& request);

    /// Binds a handler of `const Reply&` for the rest of the run. The handlers of one code run in the order of
    /// binding, so the player's state is up to date before a screen hears the same message.
    /// Each binding parses into the same message again, which keeps the memory of its fields, so that a long reply
    /// that comes again is read without allocating; only a message of the same code that arrives while its handler
    /// still runs is read into a message of its own.
    template <class Reply, class Handler>
    void bind(int code, Handler handler) {
        auto kept = std::make_shared<Kept<Reply>>();
        m_commands[code].push_back([this, code, kept, handler = std::move(handler)](const std::string& bytes) {
            if (kept->inUse) {
                if (Reply reply; parse(code, bytes, reply)) handler(static_cast<const Reply&>(reply));
                return;
            }
            const InUse inUse{kept->inUse};
            if (parse(code, bytes, kept->reply)) handler(static_cast<const Reply&>(kept->reply));
        });
    }
    /// For a connection event, or a message whose content does not matter.
    void bindEvent(int code, std::function<void()> handler);
    std::vector<int> boundCodes() const;

    /// Closes the connection as the client's own wish, which `closedByClient` announces first.
    void close();
    /// Ends a connection that the game cannot go on with, unannounced, so that the game hears of it as of any
    /// connection that broke and leads the player on from there.
    void drop();
    bool isConnet() const { return m_isConnet; }

    base::Signal<> closedByClient;
    /// While the login queue runs, it hears the code of each message after the handlers, and the spinner stays.
    base::Signal<int> receivedInQueue;

private:
    template <class Reply>
    struct Kept {
        Reply reply;
        bool inUse = false;
    };
    /// Marks a kept message as read by its handler, until the handler returns or throws.
    struct InUse {
        explicit InUse(bool& flag) : flag(flag) { flag = true; }
        ~InUse() { flag = false; }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
        bool& flag;
    };

    void recv(int code, const std::string& bytes);
    bool parse(int code, const std::string& bytes, google::protobuf::MessageLite& reply) const;
    bool usesSpinner(int code) const;

    Context& m_context;
    std::map<int, std::vector<std::function<void(const std::string&)>>> m_commands;
    bool m_isConnet = false;
};

} // namespace core
