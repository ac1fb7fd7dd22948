#pragma once

#include <functional>
#include <string>

namespace platform {

/// HTTP and HTTPS GET. No call blocks.
class Http {
public:
    /// Success is a status of 2xx. After a failure the body is the server's error page, or empty.
    using Callback = std::function<void(bool success, const std::string& body)>;

    virtual ~Http() = default;

    /// The callback runs once, from a later poll(), inside the error boundary.
    virtual void get(const std::string& address, Callback callback) = 0;
    virtual void poll() = 0;
};

} // namespace platform
