#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// A shortcut button at the right edge of the city.
struct SideButton {
    enum class Direction { Leftward = 1, Upward = 2, TopColumn = 3 };

    int id = 0; ///< The row number, which gives the order of the buttons.
    int tag = 0;
    std::string name; ///< Never shown.
    Direction direction = Direction::Leftward;
    int openId = 0; ///< The function that shows the button and that a tap opens; a negative one never opens.
    std::string source;

    static SideButton read(const Json& json) {
        SideButton button;
        json.read("tag", button.tag);
        json.read("name", button.name);
        button.direction = static_cast<Direction>(json["direction"].between(1, 3));
        json.read("openId", button.openId);
        json.read("source", button.source);
        return button;
    }

    std::string picture() const { return "newSource/newSource/mainUI/" + source; }
};

} // namespace tables
