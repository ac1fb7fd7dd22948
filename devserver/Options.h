#pragma once

#include <cstdint>

namespace devserver {

struct Options {
    static constexpr const char* kHost = "127.0.0.1";

    std::uint64_t seed = 1;
    /// Above 0, new accounts start at this level, with a fitting collection and no tutorial.
    int startLevel = 0;
    /// Honours the developer commands of the master chat channel. Off, they are refused.
    bool developerCommands = false;
    int httpPort = 18080;
    int gamePort = 18081;
};

} // namespace devserver
