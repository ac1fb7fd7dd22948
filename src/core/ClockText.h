#pragma once

#include <string>

namespace core {

class LanguageManager;

/// A remaining time as "01:02:05" or, without hours, "62:05". Fractions are dropped; a negative time reads as 0.
std::string numToTime(bool isShowHour, double seconds);

/// A time of day, from the seconds after midnight.
std::string numToStringTime(const LanguageManager& texts, double seconds);

} // namespace core
