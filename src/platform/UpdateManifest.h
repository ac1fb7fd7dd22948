#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct UpdateFile {
    std::string path;
    std::string sha256;
};

/// The files of an update. Nothing unless the text is a manifest, and every path in it lies below assets/ or config/.
std::optional<std::vector<UpdateFile>> parseUpdateManifest(std::string_view text);

} // namespace platform
