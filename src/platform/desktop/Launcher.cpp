/*
 * Spawns programs found through PATH and keeps their process ids, so that a later start() can reap
 * those that have ended.
 */
#include "platform/desktop/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

bool Launcher::start(std::vector<std::string> command) {
    // waitpid() gives 0 for a child that still runs. Any other result means that it was reaped or
    // is gone; unreaped children would stay behind as zombies.
    std::erase_if(m_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser that inherited the game's socket would keep the connection open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (started) m_children.push_back(child);
    return started;
}

} // namespace platform
