/*
 * Loads settings for card draws, skill card upgrades and battle speed, and answers the level
 * questions that depend on them.
 */
#include "tables/CommonSettings.h"

namespace tables {

DrawPrices DrawPrices::read(const Json& json) {
    return {json.get<int>("g_one"), json.get<int>("g_ten"), json.get<int>("d_one"), json.get<int>("d_ten")};
}

CommonSettings CommonSettings::read(const Json& json) {
    CommonSettings settings;
    json.read("DrawCard", settings.drawCard);
    json.read("upGrad", settings.upGrad);
    json.read("defSpeed", settings.defSpeed);
    json["defSpeed"].require(settings.defSpeed > 0, "expected a speed above 0");
    json.read("open_fightSpeed_2", settings.open_fightSpeed_2);
    json.read("open_fightSpeed_3", settings.open_fightSpeed_3);
    return settings;
}

std::optional<int> CommonSettings::getUpGrad(int tier) const {
    // The list has one entry for each tier that can be left, with tier 1 at index 0, so the top
    // tier falls outside it.
    if (tier < 1 || tier > std::ssize(upGrad)) return std::nullopt;
    return upGrad[tier - 1];
}

int CommonSettings::nextSpeedStep(int step, int playerLevel) const {
    if (playerLevel < open_fightSpeed_2) return 1;
    const int highest = playerLevel < open_fightSpeed_3 ? 2 : 3;
    // With two steps open the button goes 1, 2, 1; with three it goes 1, 2, 3, 1.
    return step < highest ? step + 1 : 1;
}

} // namespace tables
