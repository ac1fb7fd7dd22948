/*
 * Runs a request's handler inside a session transaction and turns what it throws into an error
 * report.
 */
#include "devserver/MessageRouter.h"

#include "base/Failure.h"
#include "base/Guarded.h"

namespace devserver {

void MessageRouter::add(int code, RawHandler handler) {
    if (!m_handlers.emplace(code, std::move(handler)).second) {
        throw base::Failure(fmt::format("code {} is bound twice", code));
    }
}

void MessageRouter::dispatch(Session& session, const base::Frame& request) const {
    // Called once transact has cut the outbox back, so the report itself is not undone.
    const auto refuse = [&](const Refusal& refusal) {
        m_log.info("devserver: refused {} with {}", request.code, refusal.what());
        session.push(proto::code::EXCEPTION_MSG, refusal.report(request.code));
    };
    try {
        const auto found = m_handlers.find(request.code);
        require(found != m_handlers.end(), proto::error::UNKNOW);
        session.transact(request.code, [&] { found->second(session, request.payload); });
        // Comes after the transaction: a listener that throws adds a report, but the reply stays.
        handled(session, request.code);
    } catch (const Refusal& refusal) {
        // Must precede the handler for std::exception, which is a base of Refusal and would catch
        // it first.
        refuse(refusal);
    } catch (const std::exception& failure) {
        base::reportFailure(m_log, failure);
        refuse(Refusal(proto::error::SYSTEM));
    }
}

} // namespace devserver
