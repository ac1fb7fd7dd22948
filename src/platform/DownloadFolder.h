#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The downloaded files. An update is gathered beside the installed files and takes their place by the renaming of one
/// link, so whenever the game is killed it finds either all of the update or none of it.
class DownloadFolder {
public:
    explicit DownloadFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    /// The same path before and after an update; it need not exist.
    std::filesystem::path installed() const { return m_root / "current"; }

    /// Forgets what was staged, also by an earlier run.
    void discardStaged() const;
    [[nodiscard]] bool stage(std::string_view path, std::string_view content) const;
    /// The staged files replace their namesakes; the other installed files stay.
    [[nodiscard]] bool install() const;

private:
    std::filesystem::path staging() const;

    std::filesystem::path m_root;
};

} // namespace platform
