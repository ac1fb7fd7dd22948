#pragma once

#include <optional>
#include <vector>

#include "core/routes/City.h"
#include "engine/Node.h"

namespace core {
struct Context;
}

namespace widgets {

enum class Shortage { Gold = 1, Diamonds = 2, Attempts = 3, Stamina = 4 };

/// Says what the player lacks and asks whether to go and get it. A yes removes `layersToClose` and leads to
/// `cityEntry` or, without one, to the exchange for gold or stamina.
void showGuideView(core::Context& context, Shortage shortage, std::vector<engine::Ref<engine::Node>> layersToClose = {},
                   std::optional<core::route::CityEntry> cityEntry = {});

} // namespace widgets
