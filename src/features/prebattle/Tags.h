/*
 * Gives the widgets of fightBeginView.json fixed numbers, so that code finds them by tag, and
 * records for each the layout file and the kind of widget expected there. Single widgets have a
 * tag of their own, while the tabs, the cells of both sides and the card slots are runs in which
 * an index is added to a base. A widget that is renumbered or given another kind has to change in
 * the layout, in its constant and in kLaidTags together.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the pre-battle screen.
namespace prebattle::tag {

constexpr gui::Tag kRightTitle{3051};
constexpr gui::Tag kLeftTitle{3052};
constexpr gui::Tag kClose{3053};
constexpr gui::Tag kRightLabel{3055};
constexpr gui::Tag kLeftLabel{3056};
constexpr gui::Tag kMyTeam{3057};
constexpr gui::Tag kOtherTeam{3059};
constexpr gui::Tag kVs{3060};
constexpr gui::Tag kMyHeroCard{3090};
constexpr gui::Tag kHeroList{3091}; ///< A row is named by its hero's id and tagged with the template.
constexpr gui::Tag kMySkillCard{3092};
constexpr gui::Tag kSkillCardList{3093}; ///< Likewise.
constexpr gui::Tag kMySkillTeam{3094};
constexpr gui::Tag kDragLayer{3096};
constexpr gui::Tag kBackBtnPanel{3100};
constexpr gui::Tag kBack{3101};
constexpr gui::Tag kAttackBtnPanel{3102};
constexpr gui::Tag kAttack{3103};
constexpr gui::Tag kChangeTeam{3104};
constexpr gui::Tag kChangeCards{3105};
// Emptied whole whenever the team is redrawn, as kPlacedCards is with the card case, so nothing
// lasting can hang in it.
constexpr gui::Tag kPlacedHeroes{3106}; ///< A card is named by its hero's id.
constexpr gui::Tag kPlacedCards{3108};  ///< Likewise.
constexpr gui::Tag kCountCaption{3774};
constexpr gui::Tag kCount{3775};
// Tabs count from 0, unlike cells and slots: tab 0 is this button itself and tab 4 has the tag
// 3837.
constexpr gui::Tag kFirstTab{3833};

// Add the number of the cell or the slot, from 1.
constexpr gui::Tag kOwnCells{5000};
// The three bases lie 1000 apart, which keeps the runs from meeting: own cell 9 is 5009, enemy
// cell 9 is 6009 and slot 1 is 7001.
constexpr gui::Tag kEnemyCells{6000};
constexpr gui::Tag kSlots{7000};

// A run is represented by its first member, so the entries for cells and slots add 1 to the base
// and the one for the tabs does not.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/fightBeginView.json", kRightTitle, gui::Kind::Image},
    {"newSource/fightBeginView.json", kLeftTitle, gui::Kind::Image},
    {"newSource/fightBeginView.json", kClose, gui::Kind::Button},
    {"newSource/fightBeginView.json", kRightLabel, gui::Kind::Label},
    {"newSource/fightBeginView.json", kLeftLabel, gui::Kind::Label},
    {"newSource/fightBeginView.json", kMyTeam, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kOtherTeam, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kVs, gui::Kind::Image},
    {"newSource/fightBeginView.json", kMyHeroCard, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kHeroList, gui::Kind::Scroll},
    {"newSource/fightBeginView.json", kMySkillCard, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kSkillCardList, gui::Kind::Scroll},
    {"newSource/fightBeginView.json", kMySkillTeam, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kDragLayer, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kBackBtnPanel, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kBack, gui::Kind::Button},
    {"newSource/fightBeginView.json", kAttackBtnPanel, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kAttack, gui::Kind::Button},
    {"newSource/fightBeginView.json", kChangeTeam, gui::Kind::Button},
    {"newSource/fightBeginView.json", kChangeCards, gui::Kind::Button},
    {"newSource/fightBeginView.json", kPlacedHeroes, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kPlacedCards, gui::Kind::Panel},
    {"newSource/fightBeginView.json", kCountCaption, gui::Kind::Image},
    {"newSource/fightBeginView.json", kCount, gui::Kind::Label},
    {"newSource/fightBeginView.json", kFirstTab, gui::Kind::Button},
    {"newSource/fightBeginView.json", kOwnCells + 1, gui::Kind::Image},
    {"newSource/fightBeginView.json", kEnemyCells + 1, gui::Kind::Image},
    {"newSource/fightBeginView.json", kSlots + 1, gui::Kind::Image},
};

} // namespace prebattle::tag
