#include "platform/DownloadFolder.h"

#include "base/Files.h"
#include "base/SearchPath.h"

namespace fs = std::filesystem;

namespace platform {

/// Two folders take turns: the one that the link does not name.
fs::path DownloadFolder::staging() const {
    std::error_code error;
    return m_root / (fs::read_symlink(installed(), error) == "a" ? "b" : "a");
}

void DownloadFolder::discardStaged() const {
    std::error_code error;
    fs::remove_all(staging(), error);
}

bool DownloadFolder::stage(std::string_view path, std::string_view content) const {
    return base::isContainedPath(path) && base::writeFileAtomically(staging() / path, content);
}

bool DownloadFolder::install() const try {
    const fs::path next = staging();
    fs::create_directories(next);
    for (const std::string& path : base::SearchPath({installed()}).list(".")) {
        fs::create_directories((next / path).parent_path());
        if (!fs::exists(next / path)) fs::create_hard_link(installed() / path, next / path);
    }
    const fs::path link = m_root / "next";
    fs::remove(link);
    fs::create_directory_symlink(next.filename(), link);
    fs::rename(link, installed());
    discardStaged();
    return true;
} catch (const fs::filesystem_error&) {
    return false;
}

} // namespace platform
