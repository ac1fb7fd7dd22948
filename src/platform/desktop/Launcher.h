#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

/// Starts other programs, without a shell and without waiting for them.
class Launcher {
public:
    /// The program's name, then its arguments. False when there is no such program.
    bool start(std::vector<std::string> command);

private:
    std::vector<pid_t> m_children;
};

} // namespace platform
