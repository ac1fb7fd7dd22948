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
    int dir = 1;         ///< The side of the speaker's picture, 1 or 2; the popup does not use it.
    int isScale = 1;     ///< The mirror sign of the speaker's picture, 1 or -1; the popup does not use it.
    std::string general; ///< The speaker's figure.
    std::string msg;

    static StoryLine read(const Json& json) {
        StoryLine line;
        json.read("nextId", line.nextId);
        json.read("name", line.name);
        json.read("dir", line.dir);
        json.read("isScale", line.isScale);
        json.read("general", line.general);
        json.read("msg", line.msg);
        return line;
    }
};

} // namespace tables
