#include "features/guild/Rows.h"

#include <fmt/format.h>

#include <ctime>

#include "gui/Gui.h"

namespace guild {

std::string lastOnlineOf(std::int64_t milliseconds) {
    if (milliseconds == 0) return kOnline;
    const auto seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:04}/{:02}/{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void showLastOnline(gui::Widget& row, gui::Tag label, gui::Tag background, std::int64_t milliseconds) {
    row.setTextOf(label, lastOnlineOf(milliseconds));
    if (milliseconds != 0) row.get<gui::Image>(background)->setImage(kAbsentGround);
}

} // namespace guild
