/*
 * Owns the context and the features and passes connections, requests and ticks on to them.
 */
#include "devserver/Server.h"

#include "base/Guarded.h"
#include "devserver/Features.h"

namespace devserver {

// The features keep referring to the context, so it is built first and, being declared first,
// destroyed last.
Server::Server(const tables::Tables& tables, const base::Log& log, Clock clock, Options options)
    : m_context(new Context{tables, log, std::move(clock), options}), m_features(new Features{*m_context}) {}

// Defined here because the unique pointers need the complete types to delete them.
Server::~Server() = default;

std::shared_ptr<Session> Server::accept() {
    auto session = std::make_shared<Session>(m_context->database, m_context->now);
    m_context->sessions.add(session);
    return session;
}

void Server::receive(Session& session, const base::Frame& request) {
    m_context->socket.dispatch(session, request);
}

HttpResponse Server::get(std::string_view target) {
    return m_context->http.dispatch(target);
}

void Server::tick() {
    // Guards each session by itself rather than the whole round.
    m_context->sessions.forEachLoggedIn(
        [this](Session& session) { base::guarded(m_context->log, m_context->ticked, session); });
}

} // namespace devserver
