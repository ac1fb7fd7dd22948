/*
 * Finds the handler for a request's address and calls it. Paths and numbered commands share one
 * map of routes, filled while the features are built and only read afterwards by dispatch.
 */
#include "devserver/HttpRouter.h"

#include "base/Failure.h"
#include "base/Guarded.h"
#include "base/Url.h"

namespace devserver {
namespace {

// Command 1003 is kept under "/?cmd=1003", the same key that find makes from the query.
std::string commandRoute(const std::string& command) {
    return "/?cmd=" + command;
}

} // namespace

std::string HttpRequest::param(std::string_view name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

void HttpRouter::onPath(const std::string& path, Handler handler) {
    if (!m_routes.emplace(path, std::move(handler)).second) throw base::Failure(path + " is routed twice");
}

void HttpRouter::onCommand(int command, Handler handler) {
    onPath(commandRoute(std::to_string(command)), std::move(handler));
}

HttpResponse HttpRouter::dispatch(std::string_view target) const {
    const HttpRequest request{std::string(base::withoutQuery(target)), base::parseQuery(target)};
    const Handler* handler = find(request);
    if (!handler) return {.status = HttpResponse::kNotFound};
    // Stays a server error unless the handler returns a response to replace it.
    HttpResponse response{.status = HttpResponse::kServerError};
    base::guarded(m_log, [&] { response = (*handler)(request); });
    return response;
}

const HttpRouter::Handler* HttpRouter::find(const HttpRequest& request) const {
    const std::string& path = request.path;
    auto route = m_routes.find(path == "/" ? commandRoute(request.param("cmd")) : path);
    // "/files/a.txt" falls back to a route for "/files/", but "/files/x/a.txt" tries only
    // "/files/x/": the search goes up one level, not further.
    if (route == m_routes.end()) route = m_routes.find(path.substr(0, path.rfind('/') + 1));
    return route == m_routes.end() ? nullptr : &route->second;
}

} // namespace devserver
