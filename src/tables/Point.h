#pragma once

#include "tables/Json.h"

namespace tables {

/// A position or an offset in screen units, written [x, y].
struct Point {
    float x = 0;
    float y = 0;

    static Point read(const Json& json) { return {json.at(0).as<float>(), json.at(1).as<float>()}; }
    bool operator==(const Point&) const = default;
};

} // namespace tables
