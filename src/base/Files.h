#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file, readable by its owner only, and makes its folders. A kill at any moment leaves the old or the
/// new content. False if the old content stays.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Moves a file that cannot be understood to a free name beside it, so that nothing overwrites it. False if it stays.
[[nodiscard]] bool setAside(const std::filesystem::path& file);

} // namespace base
