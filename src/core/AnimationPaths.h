#pragma once

#include <string>
#include <string_view>

/// The armature file of a name. A name may come from the server: one that is no plain name gives an empty path,
/// which is a missing asset.
namespace core {

std::string effectPath(std::string_view name);
std::string rolePath(std::string_view name);
std::string cardEffectPath(std::string_view name);

} // namespace core
