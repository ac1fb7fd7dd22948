#pragma once

#include "gui/LaidTag.h"

/// The widgets of a row of the hero list and of the skill card list, on the screens that place them.
namespace widgets::tag::formationRow {

constexpr gui::Tag kIcon{3811};
constexpr gui::Tag kName{3812};
constexpr gui::Tag kLevel{3813};
constexpr gui::Tag kMarks[]{{3815}, {3816}}; ///< Shown while the row's hero or card is placed.
constexpr gui::Tag kClass{3818};
constexpr gui::Tag kEffect{3832};
constexpr gui::Tag kHeroPart{3833};
constexpr gui::Tag kCardPart{3834};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/formationItem.json", kIcon, gui::Kind::Image},
    {"newSource/formationItem.json", kName, gui::Kind::Label},
    {"newSource/formationItem.json", kLevel, gui::Kind::Label},
    {"newSource/formationItem.json", kMarks[0], gui::Kind::Image},
    {"newSource/formationItem.json", kMarks[1], gui::Kind::Image},
    {"newSource/formationItem.json", kClass, gui::Kind::Label},
    {"newSource/formationItem.json", kEffect, gui::Kind::Label},
    {"newSource/formationItem.json", kHeroPart, gui::Kind::Panel},
    {"newSource/formationItem.json", kCardPart, gui::Kind::Panel},
};

} // namespace widgets::tag::formationRow
