#pragma once

#include <string>
#include <vector>

#include "gui/Widget.h"

namespace core {
struct Context;
}

namespace city {

/// The armature files of the buildings, for a loading scene.
std::vector<std::string> ambienceFiles();

/// Brings the city's layout to life: particles, the buildings' animations, and what drifts in the sky and on the sea.
/// An animation takes the opacity that its building has at this moment.
void addAmbience(core::Context& context, gui::Widget& city);

} // namespace city
