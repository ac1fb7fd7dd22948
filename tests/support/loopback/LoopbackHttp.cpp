/*
 * Settles each reply when the request is made, but hands it over in a later poll, once the clock
 * has reached its due time. Rules changed in between therefore leave requests under way as they
 * were.
 */
#include "support/loopback/LoopbackHttp.h"

#include <algorithm>
#include <utility>

#include "base/Guarded.h"

namespace support {
namespace {

using devserver::HttpResponse;

std::string targetOf(const std::string& address) {
    const auto path = address.find('/', address.find("://") + 3);
    return path == address.npos ? "/" : address.substr(path);
}

} // namespace

void LoopbackHttp::get(const std::string& address, Callback callback) {
    m_requested.push_back(address);
    const Rule rule = ruleFor(address);
    m_pending.push_back({m_clock.now() + rule.delay, rule.response ? *rule.response : m_server.get(targetOf(address)),
                         std::move(callback)});
}

void LoopbackHttp::poll() {
    // Emptying the member first lets a callback make new requests without disturbing this loop;
    // they wait for the next poll.
    for (Pending& pending : std::exchange(m_pending, {})) {
        if (pending.due > m_clock.now()) {
            m_pending.push_back(std::move(pending));
        } else {
            base::guarded(m_log, pending.callback, pending.response.status == HttpResponse::kOk, pending.response.body);
        }
    }
}

void LoopbackHttp::replace(const std::string& fragment, const std::string& body) {
    m_rules.push_back({fragment, HttpResponse{body}});
}

void LoopbackHttp::fail(const std::string& fragment, const std::string& body) {
    m_rules.push_back({fragment, HttpResponse{body, HttpResponse::kServerError}});
}

void LoopbackHttp::delay(const std::string& fragment, std::chrono::milliseconds time) {
    m_rules.push_back({.fragment = fragment, .delay = time});
}

LoopbackHttp::Rule LoopbackHttp::ruleFor(const std::string& address) const {
    const auto fits = [&](const Rule& rule) { return address.find(rule.fragment) != address.npos; };
    // Rules do not combine: after replace("a", text), a delay("a", time) hides the replacement,
    // and the server's own answer comes late.
    const auto rule = std::find_if(m_rules.rbegin(), m_rules.rend(), fits);
    return rule == m_rules.rend() ? Rule{} : *rule;
}

} // namespace support
