#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// The template of an artifact, the weapon that belongs to one hero.
struct ExclusiveWeapon {
    int id = 0;
    std::string name;
    int quality = 0;

    std::string picturePath() const {
        return "newSource/newSource/heroWeapon/weapon_pic/weapon_" + std::to_string(id) + ".png";
    }
    std::string iconPath() const {
        return "newSource/newSource/heroWeapon/weapon_icon/icon_" + std::to_string(id) + ".png";
    }

    static ExclusiveWeapon read(const Json& json) {
        return {.name = json.get<std::string>("name"), .quality = json["quality"].between(1, 7)};
    }
};

} // namespace tables
