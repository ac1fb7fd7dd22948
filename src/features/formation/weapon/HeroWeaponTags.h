/*
 * Gives each widget of one layout, newSource/heroWeapon.json, a constant for its numeric tag, and
 * records in a table which kind of widget carries it. A lookup names the widget by the constant,
 * and the table says what type to expect there. The main screen and its upgrade and wash layers
 * all sit in that one layout, so their tags share one number space and none may repeat. A new
 * widget needs both a constant and a row.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the exclusive weapon screen.
namespace formation::tag::weapon {

// The main screen's widgets. The values must match those in the layout, so renumbering one here
// alone leaves it pointing at nothing or at another widget.
constexpr gui::Tag kBackground{1427};
constexpr gui::Tag kHeroName{1436};
constexpr gui::Tag kSwipeArea{260};
constexpr gui::Tag kStrip{261};
constexpr gui::Tag kIcon{317};
constexpr gui::Tag kName{1435};
constexpr gui::Tag kLevel{1430};
constexpr gui::Tag kExp{1433};
// A bar, while kExp is a label: the text and the fill are set on two separate widgets.
constexpr gui::Tag kExpBar{1456};
constexpr gui::Tag kSkillPicture{1500};
constexpr gui::Tag kSkillName{1445};
constexpr gui::Tag kSkillText{1446};
// A panel, unlike kSkillName and kSkillText, which are labels.
constexpr gui::Tag kProperties{1448};
constexpr gui::Tag kUpgradeNote{1454};
// A panel too, whereas kUpgradeNote is a label.
constexpr gui::Tag kUpgradeCosts{1452};
constexpr gui::Tag kWear{201};
constexpr gui::Tag kUpgrade{1455};
// The four kOpen buttons pair by name with the four layers further down, one for each mix of skill
// or property with upgrade or wash.
constexpr gui::Tag kOpenSkillUpgrade{1443};
constexpr gui::Tag kOpenSkillWash{1444};
constexpr gui::Tag kOpenPropertyUpgrade{1449};
constexpr gui::Tag kOpenPropertyWash{1450};
constexpr gui::Tag kPrevious{1437};
constexpr gui::Tag kNext{1439};
constexpr gui::Tag kHelp{251};
// An image in spite of its name, so it must be fetched as an image and not as a label.
// kSkillUpgradeHelpText is another such case.
constexpr gui::Tag kHelpText{250};
constexpr gui::Tag kClose{1425};
constexpr gui::Tag kBack{1465};

// This group runs from 300 to 343 with gaps. kIcon's 317 falls inside that range yet belongs to
// the main screen, so check a number that looks free against the whole list.
constexpr gui::Tag kSkillUpgradeLayer{300};
constexpr gui::Tag kConfirmSkillUpgrade{301};
constexpr gui::Tag kSkillUpgradeGrid{305}; ///< A frame is named by its weapon's id.
constexpr gui::Tag kCurrentSkill{308};
constexpr gui::Tag kConsumedWeapon{311};
constexpr gui::Tag kConsumedSkill{312};
// This and kSkillAfter are labels; kCurrentSkill and kConsumedSkill are images.
constexpr gui::Tag kSkillNow{342};
constexpr gui::Tag kSkillAfter{343};
constexpr gui::Tag kSkillUpgradeHelp{333};
constexpr gui::Tag kSkillUpgradeHelpText{334};

// The property wash takes 500 to 503, the skill wash 600 to 630 and the property upgrade 700 to
// 702.
constexpr gui::Tag kPropertyWashLayer{500};
// A panel, whereas kSkillWashGrid is a scroll view, so the two are fetched as different types.
constexpr gui::Tag kPropertyWashLines{501}; ///< A lock frame is named by its property's id.
constexpr gui::Tag kReplaceProperties{502};
constexpr gui::Tag kWashProperties{503};
constexpr gui::Tag kSkillWashLayer{600};
constexpr gui::Tag kSkillWashGrid{601}; ///< A frame is named by its weapon's id.
constexpr gui::Tag kReplaceSkill{602};
constexpr gui::Tag kWashSkill{603};
constexpr gui::Tag kWashedWeapon{610};
constexpr gui::Tag kWashedSkill{620};
constexpr gui::Tag kRolledSkill{630};
constexpr gui::Tag kPropertyUpgradeLayer{700};
constexpr gui::Tag kPropertyUpgradeLines{701};
constexpr gui::Tag kConfirmPropertyUpgrade{702};

// One row for each constant above, in the order of declaration: layout, tag, kind. When a widget
// changes its kind in the layout, its row here has to change with it. The array takes its size
// from the rows, so no count needs updating.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/heroWeapon.json", kBackground, gui::Kind::Image},
    {"newSource/heroWeapon.json", kHeroName, gui::Kind::Label},
    {"newSource/heroWeapon.json", kSwipeArea, gui::Kind::Panel},
    {"newSource/heroWeapon.json", kStrip, gui::Kind::Panel},
    {"newSource/heroWeapon.json", kIcon, gui::Kind::Image},
    {"newSource/heroWeapon.json", kName, gui::Kind::Label},
    {"newSource/heroWeapon.json", kLevel, gui::Kind::Label},
    {"newSource/heroWeapon.json", kExp, gui::Kind::Label},
    {"newSource/heroWeapon.json", kExpBar, gui::Kind::Bar},
    {"newSource/heroWeapon.json", kSkillPicture, gui::Kind::Image},
    {"newSource/heroWeapon.json", kSkillName, gui::Kind::Label},
    {"newSource/heroWeapon.json", kSkillText, gui::Kind::Label},
    {"newSource/heroWeapon.json", kProperties, gui::Kind::Panel},
    {"newSource/heroWeapon.json", kUpgradeNote, gui::Kind::Label},
    {"newSource/heroWeapon.json", kUpgradeCosts, gui::Kind::Panel},
    {"newSource/heroWeapon.json", kWear, gui::Kind::Button},
    {"newSource/heroWeapon.json", kUpgrade, gui::Kind::Button},
    {"newSource/heroWeapon.json", kOpenSkillUpgrade, gui::Kind::Button},
    {"newSource/heroWeapon.json", kOpenSkillWash, gui::Kind::Button},
    {"newSource/heroWeapon.json", kOpenPropertyUpgrade, gui::Kind::Button},
    {"newSource/heroWeapon.json", kOpenPropertyWash, gui::Kind::Button},
    {"newSource/heroWeapon.json", kPrevious, gui::Kind::Button},
    {"newSource/heroWeapon.json", kNext, gui::Kind::Button},
    {"newSource/heroWeapon.json", kHelp, gui::Kind::Button},
    {"newSource/heroWeapon.json", kHelpText, gui::Kind::Image},
    {"newSource/heroWeapon.json", kClose, gui::Kind::Button},
    {"newSource/heroWeapon.json", kBack, gui::Kind::Button},
    {"newSource/heroWeapon.json", kSkillUpgradeLayer, gui::Kind::Image},
    {"newSource/heroWeapon.json", kConfirmSkillUpgrade, gui::Kind::Button},
    {"newSource/heroWeapon.json", kSkillUpgradeGrid, gui::Kind::Scroll},
    {"newSource/heroWeapon.json", kCurrentSkill, gui::Kind::Image},
    {"newSource/heroWeapon.json", kConsumedWeapon, gui::Kind::Image},
    {"newSource/heroWeapon.json", kConsumedSkill, gui::Kind::Image},
    {"newSource/heroWeapon.json", kSkillNow, gui::Kind::Label},
    {"newSource/heroWeapon.json", kSkillAfter, gui::Kind::Label},
    {"newSource/heroWeapon.json", kSkillUpgradeHelp, gui::Kind::Button},
    {"newSource/heroWeapon.json", kSkillUpgradeHelpText, gui::Kind::Image},
    {"newSource/heroWeapon.json", kPropertyWashLayer, gui::Kind::Image},
    {"newSource/heroWeapon.json", kPropertyWashLines, gui::Kind::Panel},
    {"newSource/heroWeapon.json", kReplaceProperties, gui::Kind::Button},
    {"newSource/heroWeapon.json", kWashProperties, gui::Kind::Button},
    {"newSource/heroWeapon.json", kSkillWashLayer, gui::Kind::Image},
    {"newSource/heroWeapon.json", kSkillWashGrid, gui::Kind::Scroll},
    {"newSource/heroWeapon.json", kReplaceSkill, gui::Kind::Button},
    {"newSource/heroWeapon.json", kWashSkill, gui::Kind::Button},
    {"newSource/heroWeapon.json", kWashedWeapon, gui::Kind::Image},
    {"newSource/heroWeapon.json", kWashedSkill, gui::Kind::Image},
    {"newSource/heroWeapon.json", kRolledSkill, gui::Kind::Image},
    {"newSource/heroWeapon.json", kPropertyUpgradeLayer, gui::Kind::Image},
    {"newSource/heroWeapon.json", kPropertyUpgradeLines, gui::Kind::Panel},
    {"newSource/heroWeapon.json", kConfirmPropertyUpgrade, gui::Kind::Button},
};

} // namespace formation::tag::weapon
