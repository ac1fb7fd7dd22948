/*
 * Formats seconds as clock text. ClockText writes into its own fixed buffer, and the free
 * functions wrap it for strings and labels; the time of day instead picks a text by the hour and
 * fills it in.
 */
#include "core/ClockText.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/LanguageManager.h"
#include "gui/Label.h"

namespace core {
namespace {

constexpr int kMorningTime = 6003120;
constexpr int kAfternoonTimeOneDigit = 6003150;
constexpr int kAfternoonTime = 6003122;

std::int64_t wholeSeconds(double seconds) {
    // The upper bound keeps the cast within the range of 64 bits, where a larger double would be
    // undefined behaviour.
    return static_cast<std::int64_t>(std::clamp(seconds, 0.0, 1e15));
}

/// The length of the longest start of the UTF-8 text that ends with a whole character.
std::size_t wholeCharacters(std::string_view text) {
    // Steps back over continuation bytes (10xxxxxx) to just behind the last lead byte, whose value
    // tells how long its character should be. If the text ends in E4 BD, the lead E4 asks for
    // three bytes and only two are there, so both are dropped.
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return 0;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return start - 1 + length <= text.size() ? text.size() : start - 1;
}

} // namespace

ClockText::ClockText(bool isShowHour, double seconds, std::string_view after, std::string_view before) {
    const auto whole = wholeSeconds(seconds);
    const auto written = isShowHour ? fmt::format_to_n(m_text.data(), m_text.size(), "{}{:02}:{:02}:{:02}{}", before,
                                                       whole / 3600, whole / 60 % 60, whole % 60, after)
                                    : fmt::format_to_n(m_text.data(), m_text.size(), "{}{:02}:{:02}{}", before,
                                                       whole / 60, whole % 60, after);
    // format_to_n returns the length the whole text would have had, so a size above the buffer's
    // means that it was cut.
    m_size = written.size <= m_text.size() ? written.size : wholeCharacters({m_text.data(), m_text.size()});
}

std::string numToTime(bool isShowHour, double seconds) {
    return std::string(ClockText(isShowHour, seconds).view());
}

void showClock(gui::Label& label, bool isShowHour, double seconds, std::string_view after) {
    label.replaceText(ClockText(isShowHour, seconds, after).view());
}

std::string numToStringTime(const LanguageManager& texts, double seconds) {
    const auto hours = wholeSeconds(seconds) / 3600;
    const auto minutes = wholeSeconds(seconds) / 60 % 60;
    // Noon still takes the first text, whose minutes are not told apart. From 13 on, the hour
    // stays in 24-hour form: 47100 seconds give 13 and 5, with the one-digit text.
    if (hours < 13) return texts.format(kMorningTime, hours, minutes);
    return texts.format(minutes < 10 ? kAfternoonTimeOneDigit : kAfternoonTime, hours, minutes);
}

} // namespace core
