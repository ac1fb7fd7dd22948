/*
 * Reads whole files, replaces them through a draft and a rename, and moves unreadable ones aside;
 * failures come back as values.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace fs = std::filesystem;

namespace base {
namespace {

bool writeAll(int descriptor, std::string_view content) {
    // A write may take only part of the content or be interrupted, so the loop goes on with the
    // rest.
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Flushed before the rename, so that the final name does not come to stand for content still
    // on its way to the disk.
    return ::fsync(descriptor) == 0;
}

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool writeFileAtomically(const fs::path& file, std::string_view content) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Beside the target, since a rename cannot cross file systems.
    const fs::path draft = fs::path(file) += ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, content);
    // Closing comes first so that it happens even after a failed write.
    return ::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0;
}

bool setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    // The empty path forces a first round; after that the number rises until a name is free.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(file) += ".unreadable-" + std::to_string(number);
    }
    return ::rename(file.c_str(), aside.c_str()) == 0;
}

} // namespace base
