/*
 * Gives names to the tags, widget names and layout paths through which the hero detail's code
 * finds its widgets. Most tags are numbers set in one of six layouts, and kLaidTags at the end
 * pairs those with the layout and the kind of widget expected there. The negative tags and the
 * plain string names stand outside that table. A change to a number, a layout or the widget type
 * asked for in code has to be carried through both places.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the hero detail and of its level-up panel.
namespace heroes::detail::tag {

// The figure side.
constexpr gui::Tag kLevel{2041};
// Filled with a title made from both the hero's name and star, so it changes when a star is
// gained.
constexpr gui::Tag kName{2010};
// The code writes the whole text, caption included, not just the number.
constexpr gui::Tag kFightingForce{4102};
// Takes a percentage from 0 to 100, and stays at 0 for a hero whose star is not 0.
constexpr gui::Tag kFragmentBar{2013};
// Reads like "12/30" while the hero's star is 0, and afterwards just the count held.
constexpr gui::Tag kFragments{2014};
// Emptied each time the figure is rebuilt, so an effect added here is lost with the next full
// refresh.
constexpr gui::Tag kFigureHolder{2015};
/// The figure side, over which the gained attributes float.
constexpr gui::Tag kFigureSide{1193};
/// The figure in its holder, which is made when the hero is shown.
constexpr gui::Tag kFigure{-1};
// Looked up by name instead of by number, so it has no row in kLaidTags.
constexpr auto kWeapon = "weaponBtn";
/// "equip1" to "equip6": the equipment slots, each with its caption, on which its hint hangs.
constexpr auto kEquipSlot = "equip";
// The same tag serves each of the six slots, so search for it from the slot's own widget and not
// from the whole view.
constexpr gui::Tag kSlotCaption{-50};
// Given in code to the picture that addHint makes. Clearing repeats the search until no widget
// with this tag is left on the caption.
constexpr gui::Tag kSlotHint{-51};
/// Where each slot flashes when a piece is put on.
constexpr gui::Tag kSlotFlashes[]{gui::Tag{1196}, gui::Tag{1198}, gui::Tag{1200},
                                  gui::Tag{1202}, gui::Tag{1204}, gui::Tag{1206}};

// The panels and the buttons that switch them.
constexpr gui::Tag kPanels{1103};
// The panel shown at first, and the one that the back button returns to.
constexpr gui::Tag kInfoPanel{1104};
constexpr gui::Tag kInfoContent{703};
// The group of tab buttons. It drops out of view when the information panel is left and rises
// again with it.
constexpr gui::Tag kTabs{2020};
// Takes the place of the tabs while another panel is shown.
constexpr gui::Tag kBackGroup{2018};
constexpr gui::Tag kBack{2019};
// Besides moving with its group, this tab is hidden and made untouchable until the information
// panel is back.
constexpr gui::Tag kLevelUpTab{2016};
constexpr gui::Tag kSkillsTab{2021};
constexpr gui::Tag kStarUpTab{2022};
// Switches no panel: it navigates to another screen, and is disabled at the highest soldiersGrade.
constexpr gui::Tag kAdvance{2023};

// The information panel.
constexpr gui::Tag kIntroduction{1153};
// Emptied and refilled for each hero, one label to a bond.
constexpr gui::Tag kBondNames{322};
constexpr gui::Tag kBondsButton{423};
/// The attributes in two columns, the first four in the first.
constexpr gui::Tag kAttributes{702};

// The level-up panel.
constexpr gui::Tag kSubPanel{1154};
constexpr gui::Tag kAttackCaption{1161};
constexpr gui::Tag kAttack{500};
constexpr gui::Tag kHitPoints{494};
constexpr gui::Tag kPhysicalDefence{498};
constexpr gui::Tag kMagicDefence{502};
constexpr gui::Tag kAttackNext{499};
constexpr gui::Tag kHitPointsNext{493};
constexpr gui::Tag kPhysicalDefenceNext{497};
constexpr gui::Tag kMagicDefenceNext{501};
constexpr gui::Tag kHeroLevel{492};
constexpr gui::Tag kBarLevel{490};
constexpr gui::Tag kExpText{1177};
constexpr gui::Tag kExpTrack{1178};
// This array and the two below have three entries each, which kLaidTags lists index by index.
// Another entry needs its own row there.
constexpr gui::Tag kPotions[]{{1181}, {1184}, {1190}};
constexpr gui::Tag kPotionCounts[]{{1183}, {1189}, {1192}};
constexpr gui::Tag kPotionCountPlates[]{{1182}, {1188}, {1191}};
constexpr gui::Tag kOneKeyFeed{2489};

// The skill panel.
constexpr gui::Tag kSkillPanel{1138};
constexpr gui::Tag kMainSkillIcon{1132};
constexpr gui::Tag kMainSkillArea{612};
constexpr gui::Tag kMainSkillName{603};
constexpr gui::Tag kMainSkillText{604};
constexpr gui::Tag kMainSkillLevel{605};
constexpr gui::Tag kPassiveList{1139};

// The board on which a skill is raised.
constexpr gui::Tag kBoard{1};
constexpr gui::Tag kBoardIcon{1000};
constexpr gui::Tag kBoardName{1001};
constexpr gui::Tag kBoardLevel{1002};
constexpr gui::Tag kBoardText{1003};
constexpr gui::Tag kBoardStone{2001};
constexpr gui::Tag kBoardStones{2002};
constexpr gui::Tag kBoardGold{2004};
constexpr gui::Tag kBoardOneKey{2005};
constexpr gui::Tag kBoardLevelUp{2006};
constexpr gui::Tag kBoardClose{3000};
// A widget name and not a tag, so it too stays out of kLaidTags.
constexpr auto kBoardShade = "shade";

// The star-up panel.
constexpr gui::Tag kStarUp{1489};
constexpr gui::Tag kStarBoard{401};
constexpr gui::Tag kStarBonuses{1490};

// The bond panel.
constexpr gui::Tag kBondList{367};

constexpr auto kInfoLayout = "newSource/heroInfoView.json";
constexpr auto kLevelUpLayout = "newSource/heroInfoUpGradeView.json";
// Its panel bears kSubPanel, as the one in the level-up layout does. The tag is therefore looked
// up in the freshly loaded layout, before the panel joins the others.
constexpr auto kBondLayout = "newSource/heroInfoFetterView.json";
constexpr auto kSkillLayout = "newSource/heroInfoSkillPopView.json";
constexpr auto kBoardLayout = "newSource/upSkillBoard.json";
constexpr auto kStarLayout = "newSource/heroInfoUpStarView.json";

// Each row states which layout holds a tag and as what kind of widget. The kind has to agree with
// the type the code asks for: kFragmentBar is fetched as a gui::Bar and listed as Bar. kFigure and
// kSlotHint have no row because code sets them on widgets it makes. The slot flashes have none
// either; playEquipOnEffect looks them up with find and does without one that is absent.
constexpr gui::LaidTag kLaidTags[]{
    {kInfoLayout, kLevel, gui::Kind::Label},
    {kInfoLayout, kName, gui::Kind::Label},
    {kInfoLayout, kFightingForce, gui::Kind::Label},
    {kInfoLayout, kFragmentBar, gui::Kind::Bar},
    {kInfoLayout, kFragments, gui::Kind::Label},
    {kInfoLayout, kFigureHolder, gui::Kind::Panel},
    {kInfoLayout, kFigureSide, gui::Kind::Image},
    {kInfoLayout, kPanels, gui::Kind::Panel},
    {kInfoLayout, kInfoPanel, gui::Kind::Panel},
    {kInfoLayout, kInfoContent, gui::Kind::Panel},
    {kInfoLayout, kTabs, gui::Kind::Panel},
    {kInfoLayout, kBackGroup, gui::Kind::Panel},
    {kInfoLayout, kBack, gui::Kind::Button},
    {kInfoLayout, kLevelUpTab, gui::Kind::Button},
    {kInfoLayout, kSkillsTab, gui::Kind::Button},
    {kInfoLayout, kStarUpTab, gui::Kind::Button},
    {kInfoLayout, kAdvance, gui::Kind::Button},
    {kInfoLayout, kIntroduction, gui::Kind::Label},
    {kInfoLayout, kBondNames, gui::Kind::Panel},
    {kInfoLayout, kBondsButton, gui::Kind::Button},
    {kInfoLayout, kAttributes, gui::Kind::Label},
    {kLevelUpLayout, kSubPanel, gui::Kind::Panel},
    {kLevelUpLayout, kAttackCaption, gui::Kind::Label},
    {kLevelUpLayout, kAttack, gui::Kind::Label},
    {kLevelUpLayout, kHitPoints, gui::Kind::Label},
    {kLevelUpLayout, kPhysicalDefence, gui::Kind::Label},
    {kLevelUpLayout, kMagicDefence, gui::Kind::Label},
    {kLevelUpLayout, kAttackNext, gui::Kind::Label},
    {kLevelUpLayout, kHitPointsNext, gui::Kind::Label},
    {kLevelUpLayout, kPhysicalDefenceNext, gui::Kind::Label},
    {kLevelUpLayout, kMagicDefenceNext, gui::Kind::Label},
    {kLevelUpLayout, kHeroLevel, gui::Kind::Label},
    {kLevelUpLayout, kBarLevel, gui::Kind::Label},
    {kLevelUpLayout, kExpText, gui::Kind::Label},
    {kLevelUpLayout, kExpTrack, gui::Kind::Image},
    {kLevelUpLayout, kPotions[0], gui::Kind::Image},
    {kLevelUpLayout, kPotions[1], gui::Kind::Image},
    {kLevelUpLayout, kPotions[2], gui::Kind::Image},
    {kLevelUpLayout, kPotionCounts[0], gui::Kind::Label},
    {kLevelUpLayout, kPotionCounts[1], gui::Kind::Label},
    {kLevelUpLayout, kPotionCounts[2], gui::Kind::Label},
    {kLevelUpLayout, kPotionCountPlates[0], gui::Kind::Image},
    {kLevelUpLayout, kPotionCountPlates[1], gui::Kind::Image},
    {kLevelUpLayout, kPotionCountPlates[2], gui::Kind::Image},
    {kLevelUpLayout, kOneKeyFeed, gui::Kind::Button},
    {kBondLayout, kSubPanel, gui::Kind::Panel},
    {kBondLayout, kBondList, gui::Kind::Scroll},
    {kStarLayout, kStarUp, gui::Kind::Button},
    {kStarLayout, kStarBoard, gui::Kind::Panel},
    {kStarLayout, kStarBonuses, gui::Kind::Scroll},
    {kSkillLayout, kSkillPanel, gui::Kind::Panel},
    {kSkillLayout, kMainSkillIcon, gui::Kind::Image},
    {kSkillLayout, kMainSkillArea, gui::Kind::Image},
    {kSkillLayout, kMainSkillName, gui::Kind::Label},
    {kSkillLayout, kMainSkillText, gui::Kind::Label},
    {kSkillLayout, kMainSkillLevel, gui::Kind::Label},
    {kSkillLayout, kPassiveList, gui::Kind::Scroll},
    {kBoardLayout, kBoard, gui::Kind::Image},
    {kBoardLayout, kBoardIcon, gui::Kind::Image},
    {kBoardLayout, kBoardName, gui::Kind::Label},
    {kBoardLayout, kBoardLevel, gui::Kind::Label},
    {kBoardLayout, kBoardText, gui::Kind::Label},
    {kBoardLayout, kBoardStone, gui::Kind::Image},
    {kBoardLayout, kBoardStones, gui::Kind::Label},
    {kBoardLayout, kBoardGold, gui::Kind::Label},
    {kBoardLayout, kBoardOneKey, gui::Kind::Button},
    {kBoardLayout, kBoardLevelUp, gui::Kind::Button},
    {kBoardLayout, kBoardClose, gui::Kind::Button},
};

} // namespace heroes::detail::tag
