#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// One line of the story dialogue popup.
struct StoryLine {
    static constexpr int kOpening = 1; ///< Begins the chain that leads to the first naming.

    int id = 0;
    int nextId = 0;      ///< 0 ends the chain.
    std::string name;    ///< The speaker.
    std::string general; ///< The speaker's figure.
    std::string msg;

    static StoryLine read(const Json& json) {
        StoryLine line;
        json.read("nextId", line.nextId);
        json.read("name", line.name);
        json.read("general", line.general);
        json.read("msg", line.msg);
        return line;
    }
};

} // namespace tables
