/*
 * Builds armature paths, with one folder for each kind of animation. The name serves as both
 * folder and file: effectPath("fire") gives "newSource/effect/fire/fire.ExportJson".
 */
#include "core/AnimationPaths.h"

#include <fmt/format.h>

#include "base/SearchPath.h"

namespace core {
namespace {

std::string animationPath(std::string_view folder, std::string_view name) {
    return base::isPlainName(name) ? fmt::format("newSource/{0}/{1}/{1}.ExportJson", folder, name) : std::string();
}

} // namespace

std::string effectPath(std::string_view name) {
    return animationPath("effect", name);
}

std::string rolePath(std::string_view name) {
    return animationPath("role", name);
}

std::string cardEffectPath(std::string_view name) {
    return animationPath("cardEffect", name);
}

} // namespace core
