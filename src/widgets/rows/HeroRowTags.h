/*
 * Names by tag the widgets of a skill's row, and ties those of the row's layout to their kinds in
 * the table at the end, which has to agree with the layout file.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of a row of a hero's skills.
namespace widgets::tag::heroRows {

constexpr gui::Tag kUpgrade{609};
constexpr gui::Tag kGround{666};
constexpr gui::Tag kSkillIcon{667};
constexpr gui::Tag kSkillLevel{668};
constexpr gui::Tag kSkillName{669};
constexpr gui::Tag kSkillCost{672};
constexpr gui::Tag kSkillText{1097};
constexpr gui::Tag kCostIcon{670};
/// Of the large card that carries the bars.
constexpr gui::Tag kCardCorner{1044};

// The card's corner is not listed, since it belongs to the large card and not to this layout.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/upSkillItem.json", kUpgrade, gui::Kind::Button},
    {"newSource/upSkillItem.json", kGround, gui::Kind::Image},
    {"newSource/upSkillItem.json", kSkillIcon, gui::Kind::Image},
    {"newSource/upSkillItem.json", kSkillLevel, gui::Kind::Label},
    {"newSource/upSkillItem.json", kSkillName, gui::Kind::Label},
    {"newSource/upSkillItem.json", kSkillCost, gui::Kind::Label},
    {"newSource/upSkillItem.json", kSkillText, gui::Kind::Label},
    {"newSource/upSkillItem.json", kCostIcon, gui::Kind::Image},
};

} // namespace widgets::tag::heroRows
