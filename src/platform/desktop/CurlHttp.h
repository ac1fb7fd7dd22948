#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "base/Log.h"
#include "platform/Http.h"

namespace platform {

/// Checks certificates, and gives up on a server that stays silent for longer than its patience.
class CurlHttp : public Http {
public:
    explicit CurlHttp(const base::Log& log, std::chrono::seconds patience = std::chrono::seconds(15));
    ~CurlHttp() override;

    void get(const std::string& address, Callback callback) override;
    void poll() override;

private:
    class Transfer;
    using Handle = void*;

    const base::Log& m_log;
    std::chrono::seconds m_patience;
    Handle m_multi;
    std::map<Handle, std::unique_ptr<Transfer>> m_transfers;
};

} // namespace platform
