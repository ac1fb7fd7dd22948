#pragma once

#include <cstdint>
#include <string>

#include "gui/Tag.h"

namespace gui {
class Widget;
}

namespace guild {

constexpr float kRowStep = 50;
constexpr const char* kOnline = "在线";
constexpr const char* kAbsentGround = "newSource/newSource/guild/apply_bg.png";

/// "在线" for 0, else the day of that moment in the device's time: 2015/07/30.
std::string lastOnlineOf(std::int64_t milliseconds);
/// Shows when a player was last online in the label of that tag, and marks an absent one's row by its background.
void showLastOnline(gui::Widget& row, gui::Tag label, gui::Tag background, std::int64_t milliseconds);

} // namespace guild
