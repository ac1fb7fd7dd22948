#pragma once

#include <string>

#include "widgets/rows/Row.h"

namespace widgets {

/// A stored account. `headId` is an avatar value.
Row createUIserItem(core::Context& context, std::string_view headId, std::string accountId, std::string name,
                    bool selected);
void refrshUIserItem(gui::Widget& row, bool selected);

/// A game server, whose status is 1 (full), 2 (good), 3 (best) or anything else (in maintenance).
Row createServiceItem(core::Context& context, std::string name, int status, bool selected);
void refrshServiceItem(gui::Widget& row, bool selected);

} // namespace widgets
