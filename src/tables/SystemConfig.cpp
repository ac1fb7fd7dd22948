/*
 * Reads the build and server settings, checks them while loading, and derives the channel label
 * and the logo from them.
 */
#include "tables/SystemConfig.h"

#include <array>

namespace tables {

namespace {

constexpr std::array kChannelLabels{"uc", "huawei", "dangle", "oppo", "xiaomi", "360"};

std::string readBaseAddress(const Json& json) {
    auto address = json.as<std::string>();
    // Checking the form here reports a bad address at its place in the JSON rather than at the
    // first request.
    json.require(address.starts_with("http://") || address.starts_with("https://"), "expected a web address");
    json.require(address.ends_with('/'), "the address must end in \"/\"");
    return address;
}

} // namespace

ServerEntry ServerEntry::read(const Json& json) {
    return {readBaseAddress(json["url"]), readBaseAddress(json["urlbak"])};
}

SystemConfig SystemConfig::read(const Json& json) {
    SystemConfig config;
    json.read("verson", config.verson);
    json.read("gameId", config.gameId);
    json.read("canal", config.canal);
    json.read("gameName", config.gameName);
    json.read("svn", config.svn);
    json.read("quelvaris", config.quelvaris);
    json.read("channelPassword", config.channelPassword);
    json.read("servers", config.servers);
    json.read("cur", config.cur);
    // This must follow the reading of both servers and cur; server() relies on it when it looks up
    // cur.
    json["cur"].require(config.servers.contains(config.cur), "names no entry of \"servers\"");
    return config;
}

std::string SystemConfig::channelLabel(int sdkMode) const {
    // Modes count from 1 and the array from 0: mode 1 takes the first label, mode 6 the last, and
    // 0 or 7 falls back to canal.
    const bool hasService = sdkMode >= 1 && sdkMode <= std::ssize(kChannelLabels);
    return hasService ? kChannelLabels[sdkMode - 1] : canal;
}

std::optional<std::string> SystemConfig::logo() const {
    if (quelvaris == "1") return "newSource/newSource/login/logo.png";
    if (quelvaris == "2" || quelvaris == "3") return "newSource/newSource/login/logo" + quelvaris + ".png";
    return std::nullopt;
}

} // namespace tables
