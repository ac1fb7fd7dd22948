#pragma once

#include "gui/LaidTag.h"

/// The widgets of the hero detail and of its level-up panel.
namespace heroes::detail::tag {

// The figure side.
constexpr gui::Tag kLevel{2041};
constexpr gui::Tag kName{2010};
constexpr gui::Tag kFightingForce{4102};
constexpr gui::Tag kFragmentBar{2013};
constexpr gui::Tag kFragments{2014};
constexpr gui::Tag kFigureHolder{2015};
/// The figure in its holder, which is made when the hero is shown.
constexpr gui::Tag kFigure{-1};
constexpr auto kWeapon = "weaponBtn";

// The panels and the buttons that switch them.
constexpr gui::Tag kPanels{1103};
constexpr gui::Tag kInfoPanel{1104};
constexpr gui::Tag kInfoContent{703};
constexpr gui::Tag kTabs{2020};
constexpr gui::Tag kBackGroup{2018};
constexpr gui::Tag kBack{2019};
constexpr gui::Tag kLevelUpTab{2016};
constexpr gui::Tag kSkillsTab{2021};
constexpr gui::Tag kStarUpTab{2022};
constexpr gui::Tag kAdvance{2023};

// The information panel.
constexpr gui::Tag kIntroduction{1153};
constexpr gui::Tag kBondNames{322};
constexpr gui::Tag kBondsButton{423};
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
constexpr gui::Tag kPotions[]{{1181}, {1184}, {1190}};
constexpr gui::Tag kPotionCounts[]{{1183}, {1189}, {1192}};
constexpr gui::Tag kPotionCountPlates[]{{1182}, {1188}, {1191}};
constexpr gui::Tag kOneKeyFeed{2489};

// The bond panel.
constexpr gui::Tag kBondList{367};

constexpr auto kInfoLayout = "newSource/heroInfoView.json";
constexpr auto kLevelUpLayout = "newSource/heroInfoUpGradeView.json";
constexpr auto kBondLayout = "newSource/heroInfoFetterView.json";

constexpr gui::LaidTag kLaidTags[]{
    {kInfoLayout, kLevel, gui::Kind::Label},
    {kInfoLayout, kName, gui::Kind::Label},
    {kInfoLayout, kFightingForce, gui::Kind::Label},
    {kInfoLayout, kFragmentBar, gui::Kind::Bar},
    {kInfoLayout, kFragments, gui::Kind::Label},
    {kInfoLayout, kFigureHolder, gui::Kind::Panel},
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
};

} // namespace heroes::detail::tag
