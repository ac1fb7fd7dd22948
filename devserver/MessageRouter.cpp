#include "devserver/MessageRouter.h"

#include "base/Failure.h"
#include "base/Guarded.h"

namespace devserver {

void MessageRouter::add(Handlers& handlers, int code, RawHandler handler) {
    if (!handlers.emplace(code, std::move(handler)).second) {
        throw base::Failure(fmt::format("code {} is bound twice", code));
    }
}

void MessageRouter::dispatch(Session& session, const base::Frame& request) const {
    const auto refuse = [&](const Refusal& refusal) {
        m_log.info("devserver: refused {} with {}", request.code, refusal.what());
        session.push(proto::code::EXCEPTION_MSG, refusal.report(request.code));
    };
    try {
        const RawHandler* handler = nullptr;
        for (const Handlers* handlers : {&m_handlers, &m_standIns}) {
            const auto found = handlers->find(request.code);
            if (!handler && found != handlers->end()) handler = &found->second;
        }
        require(handler != nullptr, proto::error::UNKNOW);
        session.transact(request.code, [&] { (*handler)(session, request.payload); });
        handled(session, request.code);
    } catch (const Refusal& refusal) {
        refuse(refusal);
    } catch (const std::exception& failure) {
        base::reportFailure(m_log, failure);
        refuse(Refusal(proto::error::SYSTEM));
    }
}

} // namespace devserver
