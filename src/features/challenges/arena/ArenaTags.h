/*
 * Numbers the widgets of the arena screen, its popups and the matching panel, and ties each number
 * to a layout file and a kind of widget. The screens look widgets up by the constants; the table
 * at the end repeats each of them with its layout and kind. A run of like widgets has one
 * constant, for its first, and the others are reached by adding an offset. A number is unique only
 * within its layout, so constant, table row and layout have to change together.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the arena screen and of its popups.
namespace challenges::tag {

constexpr gui::Tag kBack{1790};
constexpr gui::Tag kFormation{3762};
constexpr gui::Tag kRules{3766};
constexpr gui::Tag kRanking{3767};
constexpr gui::Tag kRecords{3768};
constexpr gui::Tag kStore{3769};
// One button with three uses: `fullCD` rewrites its text, and `changeOpp` resets the attempts,
// clears the cooldown or asks for new opponents.
constexpr gui::Tag kRefresh{3780};
// The view adds the slot, 0 to 4, so the heads take 3781 to 3785; no other widget of this layout
// may have one of these.
constexpr gui::Tag kFirstHead{3781}; ///< And the four after it.
constexpr gui::Tag kFightingForce{4155};
// The view counts these buttons from 1, so button `index` has this tag plus `index - 1`: 3787,
// 3788 and 3789.
constexpr gui::Tag kFirstChallenge{3787}; ///< And the two after it.
// The third panel is 3793, a number `kRulesClose` has too; the two do not clash because they stand
// in different layouts.
constexpr gui::Tag kFirstOpponent{3791};  ///< And the two after it.
constexpr gui::Tag kLevel{3761};
constexpr gui::Tag kRank{3765};
constexpr gui::Tag kChallenges{3773};
constexpr gui::Tag kCooldownTime{3775};
constexpr gui::Tag kCooldownStrip{3776};
constexpr gui::Tag kCooldownUnused{3777};
constexpr gui::Tag kCooldownPrice{3779};

// The rank-up popup
constexpr gui::Tag kRankUpTurning{3814};
constexpr gui::Tag kRankUpReward{3820};
constexpr gui::Tag kRankUpOk{3822};
constexpr gui::Tag kRankUpNew{3823};
constexpr gui::Tag kRankUpOld{3824};
constexpr gui::Tag kRankUpRise{2818};

// The rules panel
constexpr gui::Tag kRulesScroll{683};
// The bands take 686 to 688 and end right before `kRulesNextBand`, so a fourth could not be
// reached by an offset.
constexpr gui::Tag kRulesFirstBand{686}; ///< And the two after it.
constexpr gui::Tag kRulesNextBand{689};
constexpr gui::Tag kRulesClose{3793};
constexpr gui::Tag kRulesText{3794};
constexpr gui::Tag kRulesBand{3795};
// The one bitmap label in the table; the other texts are listed as plain labels.
constexpr gui::Tag kRulesBestRank{3802};

// A ranked player's card
constexpr gui::Tag kCardExit{5000};
constexpr gui::Tag kCardChallenge{5001};
constexpr gui::Tag kCardDelete{5101};
constexpr gui::Tag kCardName{5003};
constexpr gui::Tag kCardFighting{5004};
constexpr gui::Tag kCardHead{5011};
constexpr gui::Tag kCardVip{5012};
constexpr gui::Tag kCardRank{1244};
constexpr gui::Tag kCardFormation{4018};

// The live matching panel
constexpr gui::Tag kMatchingText{7101};
constexpr gui::Tag kMatchingCancel{7102};
constexpr gui::Tag kSpectatingText{7103};

// One row for each widget, those reached by an offset included: `kFirstHead + 4` has its own row,
// for 3785. The table is built at compile time, so adding a number to a `Tag` has to stay a
// constant expression. Being `constexpr` at namespace scope it has internal linkage, and several
// sources can include this header without a clash. Lengthening a run needs a new row here as well
// as a longer loop in the screen.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/pvpMatchView.json", kMatchingText, gui::Kind::Label},
    {"newSource/pvpMatchView.json", kMatchingCancel, gui::Kind::Button},
    {"newSource/pvpLookVideoView.json", kSpectatingText, gui::Kind::Label},
    {"newSource/ArenaView.json", kBack, gui::Kind::Button},
    {"newSource/ArenaView.json", kFormation, gui::Kind::Button},
    {"newSource/ArenaView.json", kRules, gui::Kind::Button},
    {"newSource/ArenaView.json", kRanking, gui::Kind::Button},
    {"newSource/ArenaView.json", kRecords, gui::Kind::Button},
    {"newSource/ArenaView.json", kStore, gui::Kind::Button},
    {"newSource/ArenaView.json", kRefresh, gui::Kind::Button},
    {"newSource/ArenaView.json", kFirstHead, gui::Kind::Image},
    {"newSource/ArenaView.json", kFirstHead + 1, gui::Kind::Image},
    {"newSource/ArenaView.json", kFirstHead + 2, gui::Kind::Image},
    {"newSource/ArenaView.json", kFirstHead + 3, gui::Kind::Image},
    {"newSource/ArenaView.json", kFirstHead + 4, gui::Kind::Image},
    {"newSource/ArenaView.json", kFirstChallenge, gui::Kind::Button},
    {"newSource/ArenaView.json", kFirstChallenge + 1, gui::Kind::Button},
    {"newSource/ArenaView.json", kFirstChallenge + 2, gui::Kind::Button},
    {"newSource/ArenaView.json", kFirstOpponent, gui::Kind::Panel},
    {"newSource/ArenaView.json", kFirstOpponent + 1, gui::Kind::Panel},
    {"newSource/ArenaView.json", kFirstOpponent + 2, gui::Kind::Panel},
    {"newSource/ArenaView.json", kFightingForce, gui::Kind::Label},
    {"newSource/ArenaView.json", kLevel, gui::Kind::Label},
    {"newSource/ArenaView.json", kRank, gui::Kind::Label},
    {"newSource/ArenaView.json", kChallenges, gui::Kind::Label},
    {"newSource/ArenaView.json", kCooldownTime, gui::Kind::Label},
    {"newSource/ArenaView.json", kCooldownPrice, gui::Kind::Label},
    {"newSource/ArenaView.json", kCooldownStrip, gui::Kind::Image},
    {"newSource/ArenaView.json", kCooldownUnused, gui::Kind::Panel},
    {"newSource/ArenaUpView.json", kRankUpTurning, gui::Kind::Image},
    {"newSource/ArenaUpView.json", kRankUpOk, gui::Kind::Button},
    {"newSource/ArenaUpView.json", kRankUpReward, gui::Kind::Label},
    {"newSource/ArenaUpView.json", kRankUpNew, gui::Kind::Label},
    {"newSource/ArenaUpView.json", kRankUpOld, gui::Kind::Label},
    {"newSource/ArenaUpView.json", kRankUpRise, gui::Kind::Label},
    {"newSource/ArenaDescriptionView.json", kRulesScroll, gui::Kind::Scroll},
    {"newSource/ArenaDescriptionView.json", kRulesFirstBand, gui::Kind::Panel},
    {"newSource/ArenaDescriptionView.json", kRulesFirstBand + 1, gui::Kind::Panel},
    {"newSource/ArenaDescriptionView.json", kRulesFirstBand + 2, gui::Kind::Panel},
    {"newSource/ArenaDescriptionView.json", kRulesNextBand, gui::Kind::Panel},
    {"newSource/ArenaDescriptionView.json", kRulesBand, gui::Kind::Panel},
    {"newSource/ArenaDescriptionView.json", kRulesClose, gui::Kind::Button},
    {"newSource/ArenaDescriptionView.json", kRulesText, gui::Kind::Label},
    {"newSource/ArenaDescriptionView.json", kRulesBestRank, gui::Kind::BitmapLabel},
    {"newSource/challengeFriends.json", kCardExit, gui::Kind::Button},
    {"newSource/challengeFriends.json", kCardChallenge, gui::Kind::Button},
    {"newSource/challengeFriends.json", kCardDelete, gui::Kind::Button},
    {"newSource/challengeFriends.json", kCardName, gui::Kind::Label},
    {"newSource/challengeFriends.json", kCardFighting, gui::Kind::Label},
    {"newSource/challengeFriends.json", kCardRank, gui::Kind::Label},
    {"newSource/challengeFriends.json", kCardHead, gui::Kind::Image},
    {"newSource/challengeFriends.json", kCardVip, gui::Kind::Widget},
    {"newSource/challengeFriends.json", kCardFormation, gui::Kind::Panel},
};

} // namespace challenges::tag
