#pragma once

#include "tables/Json.h"

#include <optional>
#include <vector>

namespace tables {

/// The prices of one and of ten card draws, in gold coins (`g_`) and in diamonds (`d_`).
struct DrawPrices {
    int g_one = 0;
    int g_ten = 0;
    int d_one = 0;
    int d_ten = 0;

    static DrawPrices read(const Json& json);
};

struct CommonSettings {
    DrawPrices drawCard;
    std::vector<int> upGrad;   ///< See `getUpGrad`.
    float defSpeed = 1;        ///< The base of the battle speed factor.
    int open_fightSpeed_2 = 0; ///< The player level that opens the second speed step.
    int open_fightSpeed_3 = 0;

    static CommonSettings read(const Json& json);

    /// The player level needed to raise a skill card from a tier; nothing for a tier that cannot be left.
    std::optional<int> getUpGrad(int tier) const;
    /// The step (1 to 3) that the speed button leads to; always 1 while the second step is closed.
    int nextSpeedStep(int step, int playerLevel) const;
};

} // namespace tables
