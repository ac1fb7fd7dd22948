/*
 * Reads the gift rows and makes sure that an activity level has a group for each threshold.
 */
#include "tables/Gifts.h"

namespace tables {

ActivityRewardLevel ActivityRewardLevel::read(const Json& json) {
    ActivityRewardLevel level;
    json.read("grade", level.grade);
    json.read("gold", level.gold);
    json.read("groups", level.groups);
    // Checking on the field's own value puts "groups" into the error's path.
    json["groups"].require(level.groups.size() == kThresholds.size(), "expected a group for each threshold");
    return level;
}

StaminaGift StaminaGift::read(const Json& json) {
    const Json gift = json["key_ATTACK_TOKEN"];
    return {gift.get<std::string>("title"), gift.get<std::string>("vals"), gift.get<Award>("gifs")};
}

} // namespace tables
