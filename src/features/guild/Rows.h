#pragma once

#include <cstdint>
#include <functional>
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

/// Binds the previous and next buttons of a list whose pages are cut on the client: each turns the page within 1 and
/// the count, then redraws.
void bindPaging(gui::Widget& screen, gui::Tag previous, gui::Tag next, int& currPage, const int& countPage,
                std::function<void()> redraw);

} // namespace guild
