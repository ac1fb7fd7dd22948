#pragma once

#include "tables/Award.h"

#include <vector>

namespace tables {

struct SignInDay {
    Award award;
    int vip = 0; ///< The VIP level from which the award is doubled; 0 for never.

    static SignInDay read(const Json& json) { return {json.get<Award>("award"), json.get<int>("VIP")}; }
};

struct SignInMonth {
    int id = 0;                  ///< Year and month, as in 201507.
    std::vector<SignInDay> days; ///< From the first sign-in of the month on.

    static SignInMonth read(const Json& json) { return {.days = json.as<std::vector<SignInDay>>()}; }
};

} // namespace tables
