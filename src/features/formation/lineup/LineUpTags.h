#pragma once

#include "gui/LaidTag.h"

/// The widgets of the formation screen.
namespace formation::tag {

constexpr gui::Tag kHeroSide{4038};
constexpr gui::Tag kHeroRibbon{4029};
constexpr gui::Tag kHeroLabel{4031};
constexpr gui::Tag kCardSide{4039};
constexpr gui::Tag kCardRibbon{4030};
constexpr gui::Tag kCardLabel{4032};
constexpr gui::Tag kAdjustHeroes{4033};
constexpr gui::Tag kAdjustCards{4034};
constexpr gui::Tag kBack{4106};
constexpr gui::Tag kClose{4115};
constexpr gui::Tag kHeroListBox{4102};
constexpr gui::Tag kHeroList{4103}; ///< A row is named by its hero's id and tagged with the template.
constexpr gui::Tag kCardListBox{4104};
constexpr gui::Tag kCardList{4105}; ///< Likewise.
constexpr gui::Tag kFirstTab{3824}; ///< Then warriors, mages, archers and priests.
constexpr gui::Tag kCountCaption{3772};
constexpr gui::Tag kCount{3773};
constexpr gui::Tag kDragLayer{4109};
constexpr gui::Tag kFirstSlot{4050}; ///< Slots 1 to 5 follow each other.

/// By cell number: 1 to 3 the front column from the top, then the middle and the back column.
constexpr gui::Tag kCells[]{{4043}, {4046}, {4049}, {4041}, {4045}, {4048}, {4040}, {4044}, {4047}};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/Line_Up_View.json", kHeroSide, gui::Kind::Panel},
    {"newSource/Line_Up_View.json", kHeroRibbon, gui::Kind::Image},
    {"newSource/Line_Up_View.json", kHeroLabel, gui::Kind::Label},
    {"newSource/Line_Up_View.json", kCardSide, gui::Kind::Panel},
    {"newSource/Line_Up_View.json", kCardRibbon, gui::Kind::Image},
    {"newSource/Line_Up_View.json", kCardLabel, gui::Kind::Label},
    {"newSource/Line_Up_View.json", kAdjustHeroes, gui::Kind::Button},
    {"newSource/Line_Up_View.json", kAdjustCards, gui::Kind::Button},
    {"newSource/Line_Up_View.json", kBack, gui::Kind::Button},
    {"newSource/Line_Up_View.json", kClose, gui::Kind::Button},
    {"newSource/Line_Up_View.json", kHeroListBox, gui::Kind::Panel},
    {"newSource/Line_Up_View.json", kHeroList, gui::Kind::Scroll},
    {"newSource/Line_Up_View.json", kCardListBox, gui::Kind::Panel},
    {"newSource/Line_Up_View.json", kCardList, gui::Kind::Scroll},
    {"newSource/Line_Up_View.json", kFirstTab, gui::Kind::Button},
    {"newSource/Line_Up_View.json", gui::Tag{3828}, gui::Kind::Button},
    {"newSource/Line_Up_View.json", kCountCaption, gui::Kind::Image},
    {"newSource/Line_Up_View.json", kCount, gui::Kind::Label},
    {"newSource/Line_Up_View.json", kDragLayer, gui::Kind::Panel},
    {"newSource/Line_Up_View.json", kFirstSlot, gui::Kind::Image},
    {"newSource/Line_Up_View.json", gui::Tag{4054}, gui::Kind::Image},
    {"newSource/Line_Up_View.json", kCells[0], gui::Kind::Image},
    {"newSource/Line_Up_View.json", kCells[8], gui::Kind::Image},
};

} // namespace formation::tag
