#pragma once

#include "tables/StageDrops.h"

#include <vector>

namespace tables {

struct InstanceDifficulty {
    int grade = 0; ///< The player level that opens it.
    std::vector<Drop> drops;

    static InstanceDifficulty read(const Json& json) {
        return {json.get<int>("grade"), json.get<std::vector<Drop>>("drops")};
    }
};

/// The difficulties of the two activity instances, from difficulty 1 on. The server calls the left one 1.
struct ActivityInstances {
    std::vector<InstanceDifficulty> left;
    std::vector<InstanceDifficulty> right;

    static ActivityInstances read(const Json& json) {
        return {json.get<decltype(left)>("left"), json.get<decltype(right)>("right")};
    }
};

} // namespace tables
