#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"

namespace core {
class LanguageManager;
}

namespace widgets {

/// From 1, white, to 7, red; white for anything else. Star counts and card grades are coloured alike.
engine::Color getColorForQuality(int quality);
inline engine::Color getColorForStar(int star) {
    return getColorForQuality(star);
}

struct ClassLabel {
    engine::Color color;
    std::string_view name;
};
/// Nothing for a number that is no hero class.
std::optional<ClassLabel> getColorForSoldierType(int heroClass);

/// The name of the front (1), middle or back line of a formation.
std::optional<std::string> getGeneralLocation(const core::LanguageManager& texts, int line);

} // namespace widgets
