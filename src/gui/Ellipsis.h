#pragma once

#include "gui/Label.h"

namespace gui {

/// The smallest type that the screens set: a text drawn smaller than this can't be read.
constexpr float kSmallestType = 14;

/// A wider text shrinks to the width, but no further than to the smallest type; what is still too wide is cut and
/// ends in "…".
void fitOrCut(Label& label, float width, float smallest = kSmallestType);

} // namespace gui
