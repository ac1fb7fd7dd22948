/*
 * Turns last-online times into row text and wires page buttons for the guild's lists. The click
 * handlers keep references to the caller's page number and count, so both must outlive the
 * buttons.
 */
#include "features/guild/Rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "gui/Gui.h"

namespace guild {

std::string lastOnlineOf(std::int64_t milliseconds) {
    if (milliseconds == 0) return kOnline;
    const auto seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0: 115 and 6 print as 2015/07.
    return fmt::format("{:04}/{:02}/{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void showLastOnline(gui::Widget& row, gui::Tag label, gui::Tag background, std::int64_t milliseconds) {
    row.setTextOf(label, lastOnlineOf(milliseconds));
    if (milliseconds != 0) row.get<gui::Image>(background)->setImage(kAbsentGround);
}

void bindPaging(gui::Widget& screen, gui::Tag previous, gui::Tag next, int& currPage, const int& countPage,
                std::function<void()> redraw) {
    screen.get(previous)->onClick([&currPage, redraw] {
        currPage = std::max(1, currPage - 1);
        redraw();
    });
    screen.get(next)->onClick([&currPage, &countPage, redraw] {
        // The count is read at the press: on page 3 of 3 this gives min(3, 4) = 3.
        currPage = std::min(countPage, currPage + 1);
        redraw();
    });
}

} // namespace guild
