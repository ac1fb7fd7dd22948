/*
 * Numbers the widgets of two layouts, the box screen and one row of its list, and ties each number
 * to the layout file and the widget kind expected there. Tags 52000 to 52008 belong to the screen,
 * 52010 to 52013 to the row.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the box screen, and of its rows.
namespace inventory::tag::box {

constexpr gui::Tag kClose{52000};
constexpr gui::Tag kList{52001};
constexpr gui::Tag kEmptyNote{52002};
constexpr gui::Tag kName{52003};
constexpr gui::Tag kPicture{52004};
constexpr gui::Tag kCount{52005};
constexpr gui::Tag kNote{52006};
/// The goods of the box opened last.
constexpr gui::Tag kPrizes{52007};
constexpr gui::Tag kOpen{52008};

constexpr gui::Tag kRowSelection{52010};
constexpr gui::Tag kRowIcon{52011};
constexpr gui::Tag kRowName{52012};
constexpr gui::Tag kRowCount{52013};

// Each tag above has one entry here. A tag that is added, or a widget that changes its kind or
// moves to the other layout, needs its entry changed along with it.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/BoxView.json", kClose, gui::Kind::Button},
    {"newSource/BoxView.json", kList, gui::Kind::Scroll},
    {"newSource/BoxView.json", kEmptyNote, gui::Kind::Label},
    {"newSource/BoxView.json", kName, gui::Kind::Label},
    {"newSource/BoxView.json", kPicture, gui::Kind::Image},
    {"newSource/BoxView.json", kCount, gui::Kind::Label},
    {"newSource/BoxView.json", kNote, gui::Kind::Label},
    {"newSource/BoxView.json", kPrizes, gui::Kind::Widget},
    {"newSource/BoxView.json", kOpen, gui::Kind::Button},
    {"newSource/BoxItem.json", kRowSelection, gui::Kind::Widget},
    {"newSource/BoxItem.json", kRowIcon, gui::Kind::Image},
    {"newSource/BoxItem.json", kRowName, gui::Kind::Label},
    {"newSource/BoxItem.json", kRowCount, gui::Kind::Label},
};

} // namespace inventory::tag::box
