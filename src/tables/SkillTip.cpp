/*
 * Turns a JSON tip into an ordered list of texts and growing numbers, then joins them for a level
 * or picks out the first number.
 */
#include "tables/SkillTip.h"

#include <fmt/format.h>

namespace tables {

SkillTip SkillTip::read(const Json& json) {
    SkillTip tip;
    // A lone text becomes a list of one, so both forms share the loop.
    for (const Json& part : json.isText() ? std::vector{json} : json.items()) {
        if (part.isText()) {
            tip.m_parts.emplace_back(part.as<std::string>());
        } else {
            tip.m_parts.emplace_back(Growth{part.at(0).as<double>(), part.at(1).as<double>()});
        }
    }
    return tip;
}

std::string SkillTip::text(int level) const {
    std::string text;
    for (const auto& part : m_parts) {
        const auto* growth = std::get_if<Growth>(&part);
        // Base 20 with rate 0.1 at level 3 gives 20 + 20 * 0.1 * 2, shown as "24.0".
        text += growth ? fmt::format("{:.1f}", growth->at(level)) : std::get<std::string>(part);
    }
    return text;
}

double SkillTip::amount(int level) const {
    for (const auto& part : m_parts) {
        if (const auto* growth = std::get_if<Growth>(&part)) return growth->at(level);
    }
    return 0;
}

} // namespace tables
