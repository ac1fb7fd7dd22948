#pragma once

#include <optional>

#include "core/routes/City.h"

/// The campaign's chapters and stages.
namespace core::route {

struct ChapterMap {
    int chapter = 0;                   ///< The page to show; 0 leaves the choice to the map.
    std::optional<CityEntry> backTo{}; ///< Where a stage entered from it returns to, in place of the map.
};

/// Asks the server for a stage of the campaign, whose screen opens with the reply. The tutorial's is (0, 1).
struct EnterStage {
    int chapter = 0;
    int stage = 1;
};

/// The stage screen of the campaign stage that was entered last.
struct CurrentStage {};

} // namespace core::route
