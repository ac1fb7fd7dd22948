#pragma once

#include "tables/TextPool.h"

#include <string>

namespace tables {

/// The halves of the names that the naming screens suggest.
struct RandomNames {
    TextPool familyName;
    TextPool firstName;

    static RandomNames read(const Json& json) {
        return {json.get<TextPool>("familyName"), json.get<TextPool>("firstName")};
    }

    std::string compose(base::Random& random) const {
        const std::string& family = familyName.pick(random);
        return family + firstName.pick(random);
    }
};

} // namespace tables
