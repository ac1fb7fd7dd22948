#pragma once

#include <optional>
#include <string>

#include "widgets/rows/Row.h"

namespace widgets {

/// What is left empty stays as the row has it.
struct SkillRow {
    /// From 1; it picks the colour, and the tier that opens the skill.
    int index = 1;
    std::string name{};
    /// 0 for a skill that is not open yet.
    std::optional<int> level{};
    std::string iconPath{};
    RowHandler upgrade{};
};

/// One of a hero's skills.
Row createItem8(core::Context& context, const SkillRow& skill);
void initItem8(core::Context& context, gui::Widget& row, const SkillRow& skill);

struct Vitals {
    float hpPercent = 100;
    float mpPercent = 0;
    /// An enemy's hit points stand on the right.
    bool swapsSides = false;
};

/// Turns a large hero card, which is meant to be shown at a third of its size, into an expedition's: it gets two bars
/// and takes touches or, without hit points, is marked as fallen and takes none. Returns the card.
Row createGeneralItem(const gui::Ref<gui::Widget>& card, const Vitals& vitals);

} // namespace widgets
