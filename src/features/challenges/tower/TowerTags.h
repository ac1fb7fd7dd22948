/*
 * Holds the widget names by which the tower view and its popups look up parts of their layouts, so
 * a constant must match the name in the layout exactly. The arena's names are pulled in as well
 * and can be reached through this namespace.
 */
#pragma once

#include "features/challenges/arena/ArenaTags.h"
#include "gui/LaidTag.h"

/// The widgets of the floor tower and of its popups, by name as the layouts give them.
namespace challenges::towerTag {

using namespace challenges::tag;

constexpr auto kTowerRoot = "Panel_root";
// Differs from kPopupList by the trailing underscore alone; this one is the tower's own scroll
// view.
constexpr auto kTowerScroll = "ScrollView_";
constexpr auto kBestFloor = "info_1";
constexpr auto kCurrentFloor = "info_2";
constexpr auto kExplain = "explainLab";
constexpr auto kAwardHolder = "awardBg";
constexpr auto kAwardCaption = "awardlab";
constexpr auto kBoxes = "boxRoot";
constexpr auto kChallenge = "CTSChallengeBtn";
constexpr auto kReset = "sendCTSReset";
constexpr auto kSweep = "tiaotaBtn";
constexpr auto kTowerRanking = "paihangBtn";
constexpr auto kTowerStore = "shopBtn";
constexpr auto kExpedition = "expeditionBtn";
constexpr auto kShutDown = "ShutDownBtn";
constexpr auto kSelfRole = "SelfRole";

// The chest, the jump and the ranking
constexpr auto kBoxAwards = "lab_root";
constexpr auto kBoxClaim = "btn";
// Shared by the chest, jump and ranking windows, so changing it affects all three.
constexpr auto kPopupClose = "closeBtn";
constexpr auto kSweepOk = "OK_btn";
constexpr auto kSweepTitle = "titleLab";
constexpr auto kPopupList = "ScrollView";
constexpr auto kMyRank = "MyRank";
constexpr auto kRankGrade = "grade";

// Pairs a layout with a widget name and its expected kind. The names used here are not declared
// above but come through the using directive.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/TownRanInfokView.json", kCardExit, gui::Kind::Button},
    {"newSource/TownRanInfokView.json", kCardName, gui::Kind::Label},
    {"newSource/TownRanInfokView.json", kCardFighting, gui::Kind::Label},
    {"newSource/TownRanInfokView.json", kCardRank, gui::Kind::Label},
    {"newSource/TownRanInfokView.json", kCardVip, gui::Kind::Image},
    {"newSource/TownRanInfokView.json", kCardFormation, gui::Kind::Panel},
};

} // namespace challenges::towerTag
