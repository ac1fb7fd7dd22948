#pragma once

#include <functional>
#include <map>

#include "base/Log.h"
#include "base/Signal.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "protocol/transcode.pb.h"

namespace devserver {

/// Hands each request on the game socket to the handler of its code.
class MessageRouter {
public:
    explicit MessageRouter(const base::Log& log) : m_log(log) {}

    /// `handler(Session&, const Request&)`. A code has one handler.
    template <class Request, class Handler>
    void bind(proto::code::TransCode code, Handler handler) {
        add(code, parsing<Request>(std::move(handler)));
    }

    /// Binds a member function: `bind(PVE_ENTER, this, &Campaign::enter)`.
    template <class Feature, class Request>
    void bind(proto::code::TransCode code, Feature* feature, void (Feature::*handler)(Session&, const Request&)) {
        bind<Request>(code, std::bind_front(handler, feature));
    }

    /// A refusal, a code without a handler and a handler that fails are all answered with an error report.
    void dispatch(Session& session, const base::Frame& request) const;

    /// A request has been answered, not refused: for what counts the player's doings.
    base::Signal<Session&, int> handled;

private:
    using RawHandler = std::function<void(Session&, const std::string& payload)>;
    using Handlers = std::map<int, RawHandler>;

    template <class Request, class Handler>
    static RawHandler parsing(Handler handler) {
        return [handler = std::move(handler)](Session& session, const std::string& payload) {
            Request request;
            require(request.ParsePartialFromString(payload) && request.IsInitialized(), proto::error::PARAM);
            handler(session, request);
        };
    }
    void add(int code, RawHandler handler);

    const base::Log& m_log;
    Handlers m_handlers;
};

} // namespace devserver
