/*
 * Gives a failed attempt to listen its own exception type, with the port in the message.
 */
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace devserver {

class BusyPort : public std::runtime_error {
public:
    explicit BusyPort(int port)
        : std::runtime_error(fmt::format("cannot listen on port {}: is another zarno-devserver running?", port)) {}
};

} // namespace devserver
