#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// One of the six classes: physical tank, warrior, marksman, magic tank, mage, priest.
struct HeroClass {
    enum class Role { Warrior = 1, Archer, Mage, Priest };
    static constexpr int kCount = 6;

    int id = 0;
    int pic = 0;
    int typeCode = 0; ///< 1 attacks physically, anything else with magic.
    Role responseType = Role::Warrior;
    std::string response;    ///< The class name.
    std::string responseImg; ///< The file name of its badge.

    bool isPhysical() const { return typeCode == 1; }
    std::string badgePath() const { return "newSource/newSource/newSoilderType/" + responseImg; }

    static HeroClass read(const Json& json);
};

} // namespace tables
