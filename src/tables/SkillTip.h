#pragma once

#include "tables/Json.h"

#include <string>
#include <variant>
#include <vector>

namespace tables {

/// The description of a hero's main skill: texts, and numbers that grow with the skill's level.
class SkillTip {
public:
    /// Reads one text, or a list of texts and [base, rate] pairs.
    static SkillTip read(const Json& json);

    std::string text(int level) const;
    /// The first number, which is the skill's percentage; 0 when the tip has none.
    double amount(int level) const;

private:
    struct Growth {
        double base = 0;
        double rate = 0;

        double at(int level) const { return base + base * rate * (level - 1); }
    };

    std::vector<std::variant<std::string, Growth>> m_parts;
};

} // namespace tables
