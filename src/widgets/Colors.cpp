/*
 * Turns small one-based numbers into what the interface shows for them: a colour, a class label or
 * a line's name. The colour and class tables are indexed by the number less one, after a range
 * check that sends other numbers to white or to nothing.
 */
#include "widgets/Colors.h"

#include "core/LanguageManager.h"

namespace widgets {

engine::Color getColorForQuality(int quality) {
    constexpr engine::Color kColors[]{{255, 255, 255}, {68, 255, 85},  {0, 170, 255}, {204, 85, 255},
                                      {255, 140, 0},   {250, 192, 15}, {255, 0, 0}};
    return quality >= 1 && quality <= std::ssize(kColors) ? kColors[quality - 1] : engine::kWhite;
}

std::optional<ClassLabel> getColorForSoldierType(int heroClass) {
    constexpr ClassLabel kClasses[]{{{255, 78, 0}, "物坦"}, {{68, 255, 85}, "战士"}, {{0, 222, 255}, "神射"},
                                    {{0, 255, 36}, "法坦"}, {{0, 222, 255}, "法师"}, {{0, 255, 36}, "牧师"}};
    if (heroClass < 1 || heroClass > std::ssize(kClasses)) return std::nullopt;
    return kClasses[heroClass - 1];
}

std::optional<std::string> getGeneralLocation(const core::LanguageManager& texts, int line) {
    constexpr int kFrontLineText = 6000251;
    if (line < 1 || line > 3) return std::nullopt;
    return texts.getbyKey(kFrontLineText + line - 1);
}

} // namespace widgets
