/*
 * Turns asset names into file paths, checking each name before it goes into a path. The armature
 * functions share one helper that uses the name as both folder and file, while particle names pass
 * a looser check because they may contain folders.
 */
#include "tables/AnimationPaths.h"

#include <fmt/format.h>

#include "base/SearchPath.h"

namespace tables {
namespace {

std::string armaturePath(std::string_view folder, std::string_view name) {
    return base::isPlainName(name) ? fmt::format("newSource/{0}/{1}/{1}.ExportJson", folder, name) : std::string();
}

} // namespace

std::string effectPath(std::string_view name) {
    return armaturePath("effect", name);
}

std::string rolePath(std::string_view name) {
    return armaturePath("role", name);
}

std::string cardEffectPath(std::string_view name) {
    return armaturePath("cardEffect", name);
}

std::string buffPath(std::string_view name) {
    return armaturePath("buff", name);
}

std::string mapBuildingPath(std::string_view name) {
    // The helper puts `newSource/` in front, so a building `x` gives
    // `newSource/newSource/PVEMap/x/x.ExportJson`.
    return armaturePath("newSource/PVEMap", name);
}

std::string particlePath(std::string_view name) {
    return base::isContainedPath(name) ? fmt::format("newSource/particle/{}.plist", name) : std::string();
}

} // namespace tables
