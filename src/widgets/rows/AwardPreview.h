#pragma once

#include <vector>

#include "tables/Award.h"
#include "widgets/rows/Row.h"

namespace widgets {

/// While a finger is on `target`, a strip of the awards' icons stands beside it, within the screen.
void previewWhileHeld(core::Context& context, gui::Widget& target, std::vector<tables::Award> awards);

} // namespace widgets
