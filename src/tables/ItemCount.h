#pragma once

#include "tables/Json.h"

#include <cstdint>

namespace tables {

/// Items that an upgrade spends.
struct ItemCount {
    int id = 0;
    std::int64_t count = 0;

    static ItemCount read(const Json& json) { return {json.get<int>("id"), json.get<std::int64_t>("count")}; }
};

} // namespace tables
