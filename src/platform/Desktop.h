#pragma once

#include <filesystem>
#include <memory>

#include "base/Log.h"
#include "platform/Platform.h"

namespace platform {

/// The real services of a desktop computer. It has no analytics or channel service of its own.
class Desktop {
public:
    /// The stores and downloads are kept in the data folder. The log must outlive the desktop.
    explicit Desktop(const base::Log& log, const std::filesystem::path& dataFolder = userDataFolder());
    ~Desktop();

    Platform platform();

    /// "zarno" in the user's XDG data folder.
    static std::filesystem::path userDataFolder();

private:
    struct Services;

    std::unique_ptr<Services> m_services;
};

} // namespace platform
