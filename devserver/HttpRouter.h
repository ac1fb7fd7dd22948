#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Log.h"

namespace devserver {

struct HttpRequest {
    std::string path;
    std::map<std::string, std::string, std::less<>> query; ///< Decoded. It holds passwords: never log it.

    /// Empty when the parameter is absent.
    std::string param(std::string_view name) const;
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;
    static constexpr int kServerError = 500;

    std::string body;
    int status = kOk;
};

/// Hands each GET of the update and account endpoints to its handler.
class HttpRouter {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpRouter(const base::Log& log) : m_log(log) {}

    /// A path that ends in a slash also takes the files directly in it.
    void onPath(const std::string& path, Handler handler);
    /// A numbered command of the account endpoint: "/?cmd=1003&...".
    void onCommand(int command, Handler handler);

    /// The target is an address from its path on.
    HttpResponse dispatch(std::string_view target) const;

private:
    const Handler* find(const HttpRequest& request) const;

    const base::Log& m_log;
    std::map<std::string, Handler> m_routes;
};

} // namespace devserver
