#pragma once

#include "base/Random.h"
#include "tables/Json.h"

#include <string>
#include <vector>

namespace tables {

/// Texts to draw from at random, such as the loading tips. Never empty once read.
struct TextPool {
    std::vector<std::string> texts;

    static TextPool read(const Json& json) {
        TextPool pool{json.as<std::vector<std::string>>()};
        json.require(!pool.texts.empty(), "expected at least one text");
        return pool;
    }

    const std::string& pick(base::Random& random) const { return random.pick(texts); }
};

} // namespace tables
