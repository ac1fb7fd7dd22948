/*
 * Carries the parsed command line from main to the start-up code, together with the usage text.
 * What the server itself needs lies in `options`, and the other fields steer the start-up around
 * it.
 */
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "devserver/Options.h"

namespace devserver {

/// The command line of zarno-devserver.
struct Arguments {
    // The defaults are spelled out by hand here, so a changed default must be changed in this text
    // too.
    static constexpr const char* kUsage = R"(usage: zarno-devserver [option...]
  --level N       start new accounts at level N, with a fitting collection and no tutorial
  --state FILE    keep the accounts in FILE (default: build/devserver.state)
  --seed N        seed the random numbers (default: the time)
  --http-port N   serve the update and account endpoints on port N (default: 18080)
  --game-port N   serve the game socket on port N (default: 18081)
  --outdated URL  tell every client to fetch a new package from URL
  --update DIR    offer the files below DIR/assets and DIR/config as an update
  --corrupt       damage one file of that update
  --developer     honour the developer commands of the master chat channel)";

    /// Throws std::invalid_argument, saying what is wrong.
    static Arguments parse(std::span<const std::string> words);

    Options options;
    std::filesystem::path stateFile;
    // Empty means that no client is told to fetch a new package; an empty `updateFolder` likewise
    // offers no update.
    std::string outdatedAddress;
    std::filesystem::path updateFolder;
    bool corruptUpdate = false;
    bool help = false;
};

} // namespace devserver
