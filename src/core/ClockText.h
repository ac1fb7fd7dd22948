#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gui {
class Label;
}

namespace core {

class LanguageManager;

/// A remaining time as "01:02:05" or, without hours, "62:05", with the texts around it. Fractions are dropped; a
/// negative time reads as 0. It is made in place: a clock that is redrawn every second makes nothing on the heap.
class ClockText {
public:
    ClockText(bool isShowHour, double seconds, std::string_view after = {}, std::string_view before = {});

    std::string_view view() const { return {m_text.data(), m_size}; }

private:
    /// Longer texts are cut, at a character's start.
    std::array<char, 128> m_text;
    std::size_t m_size = 0;
};

/// The clock alone, as a string.
std::string numToTime(bool isShowHour, double seconds);

/// The way a label shows a countdown: written only when it has changed, into the room its text already has.
void showClock(gui::Label& label, bool isShowHour, double seconds, std::string_view after = {});

/// A time of day, from the seconds after midnight.
std::string numToStringTime(const LanguageManager& texts, double seconds);

} // namespace core
