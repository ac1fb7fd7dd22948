#pragma once

#include "tables/Json.h"

#include <map>
#include <string>

namespace tables {

/// The pictures that chat draws in place of the codes "[1]", "[2]" and so on.
struct Emoticons {
    std::map<std::string, std::string> pictures;

    static Emoticons read(const Json& json) { return {json.as<std::map<std::string, std::string>>()}; }

    /// The picture path of a code, brackets included; null for any other text.
    const std::string* find(const std::string& code) const {
        const auto found = pictures.find(code);
        return found != pictures.end() ? &found->second : nullptr;
    }
};

} // namespace tables
