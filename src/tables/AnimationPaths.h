#pragma once

#include <string>
#include <string_view>

/// The file of an animation or a particle system by its name. A name may come from the server or a table: one that
/// would leave its folder gives an empty path, which is a missing asset.
namespace tables {

/// An animation's name is a plain name.
std::string effectPath(std::string_view name);
std::string rolePath(std::string_view name);
std::string cardEffectPath(std::string_view name);
std::string buffPath(std::string_view name);
/// A building of the chapter map.
std::string mapBuildingPath(std::string_view name);

/// Particle systems are grouped in folders, so their names may be paths below `newSource/particle`.
std::string particlePath(std::string_view name);

} // namespace tables
