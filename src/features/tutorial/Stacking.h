#pragma once

#include "engine/Node.h"

namespace tutorial {

/// Adds a layer to the running scene, above and ahead of the windows that are there. Alerts, the spinner and windows
/// that open later still come first.
void putOnTop(const engine::Ref<engine::Node>& layer);

} // namespace tutorial
