#pragma once

#include <optional>
#include <vector>

#include "devserver/Server.h"
#include "platform/Http.h"
#include "platform/WallClock.h"

namespace support {

/// Takes every address, whatever its host, to the stand-in server.
class LoopbackHttp : public platform::Http {
public:
    LoopbackHttp(devserver::Server& server, const platform::WallClock& clock, const base::Log& log)
        : m_server(server), m_clock(clock), m_log(log) {}

    void get(const std::string& address, Callback callback) override;
    void poll() override;

    const std::vector<std::string>& requested() const { return m_requested; }
    void clearRequested() { m_requested.clear(); }

    // Each rule holds, until restore(), for later requests whose address contains the fragment; "" stands for all.
    // The latest rule that fits counts.

    /// The server never sees the request, and this is the reply.
    void replace(const std::string& fragment, const std::string& body);
    void fail(const std::string& fragment, const std::string& body = "");
    void delay(const std::string& fragment, std::chrono::milliseconds time);
    void restore() { m_rules.clear(); }

    /// Forgets the requests under way, whose callbacks belong to a game that has ended.
    void abandonRequests() { m_pending.clear(); }

private:
    struct Rule {
        std::string fragment;
        std::optional<devserver::HttpResponse> response;
        std::chrono::milliseconds delay{};
    };
    struct Pending {
        platform::WallClock::Time due;
        devserver::HttpResponse response;
        Callback callback;
    };

    Rule ruleFor(const std::string& address) const;

    devserver::Server& m_server;
    const platform::WallClock& m_clock;
    const base::Log& m_log;
    std::vector<Rule> m_rules;
    std::vector<Pending> m_pending;
    std::vector<std::string> m_requested;
};

} // namespace support
