#pragma once

#include "tables/Json.h"

#include <algorithm>
#include <vector>

namespace tables {

/// Diamond prices that rise with every purchase of the day.
struct PriceLadder {
    std::vector<int> steps;

    static PriceLadder read(const Json& json) {
        PriceLadder ladder{json.as<std::vector<int>>()};
        json.require(!ladder.steps.empty(), "expected at least one price");
        return ladder;
    }

    /// The price of the next purchase; beyond the ladder, that of its highest step.
    int price(int boughtToday) const { return steps[std::clamp(boughtToday, 0, static_cast<int>(steps.size()) - 1)]; }
};

struct ExchangePrices {
    PriceLadder stamina;
    PriceLadder gold;

    static ExchangePrices read(const Json& json) {
        return {json.get<PriceLadder>("stamina"), json.get<PriceLadder>("gold")};
    }
};

} // namespace tables
