#pragma once

#include <map>
#include <string>

#include "devserver/HttpRouter.h"

namespace devserver {

struct Context;

/// Answers the version check under "/update/". Every client is current until one of the setters says otherwise.
class UpdateEndpoint {
public:
    /// Contents by path, such as "config/systemConfig.json".
    using Files = std::map<std::string, std::string>;

    explicit UpdateEndpoint(Context& context);

    /// Sends the player to that address for a new package.
    void setOutdated(const std::string& downloadAddress) { m_answer = downloadAddress; }
    /// Answers with the manifest of these files, and serves them.
    void offerUpdate(const Files& files);
    /// Serves the last file of the offered update with other content than its manifest promises.
    void corruptUpdate();

private:
    HttpResponse serveFile(const HttpRequest& request) const;

    std::string m_answer = "ok"; ///< The version check's answer; "ok" means current.
    std::map<std::string, std::string> m_contentByDigest;
    std::string m_lastDigest;
};

} // namespace devserver
