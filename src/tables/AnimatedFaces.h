#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// The skill cards whose face moves in the player's hand.
struct AnimatedFaces {
    std::string string; ///< Their `pic` names, separated by commas.

    bool contains(const std::string& pic) const { return !pic.empty() && string.find(pic) != std::string::npos; }

    static AnimatedFaces read(const Json& json) { return {json.get<std::string>("string")}; }
};

} // namespace tables
