#pragma once

#include "tables/StageDrops.h"

#include <string>
#include <vector>

namespace tables {

struct InstanceDifficulty {
    int grade = 0; ///< The player level that opens it.
    std::vector<Drop> drops;

    static InstanceDifficulty read(const Json& json) {
        return {json.get<int>("grade"), json.get<std::vector<Drop>>("drops")};
    }
};

/// The difficulties of the two activity instances, from difficulty 1 on, and the name their defenders fight under.
/// The server calls the left one 1.
struct ActivityInstances {
    std::vector<InstanceDifficulty> left;
    std::vector<InstanceDifficulty> right;
    std::string leftFoe;
    std::string rightFoe;

    static ActivityInstances read(const Json& json) {
        return {json.get<decltype(left)>("left"), json.get<decltype(right)>("right"), json.get<std::string>("leftFoe"),
                json.get<std::string>("rightFoe")};
    }
};

} // namespace tables
