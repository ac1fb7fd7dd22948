#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// The template of an artifact, the weapon that belongs to one hero.
struct ExclusiveWeapon {
    int id = 0;
    std::string name;
    int quality = 0;

    static ExclusiveWeapon read(const Json& json) {
        return {.name = json.get<std::string>("name"), .quality = json["quality"].between(1, 7)};
    }
};

} // namespace tables
