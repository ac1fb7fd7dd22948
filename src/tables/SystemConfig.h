#pragma once

#include "tables/Json.h"

#include <map>
#include <optional>
#include <string>

namespace tables {

/// The two base addresses of one server environment. Both end in "/".
struct ServerEntry {
    std::string url;    ///< The account endpoint.
    std::string urlbak; ///< The update endpoint.

    static ServerEntry read(const Json& json);
};

/// Which build this is and which servers it talks to.
struct SystemConfig {
    std::string verson;
    std::string gameId;
    std::string canal; ///< The channel label of a build without a channel account service; see `channelLabel`.
    std::string gameName;
    std::string svn;             ///< The build number.
    std::string quelvaris;       ///< The edition, which picks the logo.
    std::string channelPassword; ///< Sent for every account of the channel store.
    std::map<int, ServerEntry> servers;
    int cur = 0; ///< The entry of `servers` in use.

    static SystemConfig read(const Json& json);

    const ServerEntry& server() const { return servers.at(cur); }
    /// The label of channel account service 1 to 6; `canal` for any other mode.
    std::string channelLabel(int sdkMode) const;
    /// Nothing for an edition that keeps the logo of the login layout.
    std::optional<std::string> logo() const;
};

} // namespace tables
