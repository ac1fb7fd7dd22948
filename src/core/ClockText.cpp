#include "core/ClockText.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/LanguageManager.h"

namespace core {
namespace {

constexpr int kMorningTime = 6003120;
constexpr int kAfternoonTimeOneDigit = 6003150;
constexpr int kAfternoonTime = 6003122;

std::int64_t wholeSeconds(double seconds) {
    return static_cast<std::int64_t>(std::clamp(seconds, 0.0, 1e15));
}

} // namespace

std::string numToTime(bool isShowHour, double seconds) {
    const auto whole = wholeSeconds(seconds);
    if (!isShowHour) return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string numToStringTime(const LanguageManager& texts, double seconds) {
    const auto hours = wholeSeconds(seconds) / 3600;
    const auto minutes = wholeSeconds(seconds) / 60 % 60;
    if (hours < 13) return texts.format(kMorningTime, hours, minutes);
    return texts.format(minutes < 10 ? kAfternoonTimeOneDigit : kAfternoonTime, hours, minutes);
}

} // namespace core
