/*
 * Derives the resource folders from the executable's real location, so the working directory does
 * not matter.
 */
#include "base/Package.h"

namespace base::package {

// For /game/build/release/bin/app the three steps up from bin give /game.
std::filesystem::path root() {
    return std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../..");
}

SearchPath assets() {
    return SearchPath({root() / "assets", root() / "build/release/assets"});
}

SearchPath config() {
    return SearchPath({root() / "config"});
}

} // namespace base::package
