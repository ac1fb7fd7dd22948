/*
 * Names by tag the widgets that the claim rows look up in three layouts, and records in one table
 * which layout holds each tag and as what kind of widget. The tags must match the numbers in the
 * layout files, and the kind must match how the rows use the widget.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the rows of gift boxes, of tasks and of achievements.
namespace widgets::tag::claimRows {

// The widgets that a change of claim state touches, grouped so that one routine can serve gifts
// and tasks alike.
struct ClaimTags {
    gui::Tag button;
    gui::Tag caption;
    gui::Tag claimedMark;
};

constexpr ClaimTags kGiftClaim{{3998}, {421}, {4005}};
constexpr gui::Tag kGiftAwards{4000};
constexpr gui::Tag kGiftTitle{4001};

// Button and caption share tag 73: a task's caption is written on the button itself, and the table
// below lists the tag once, as a button.
constexpr ClaimTags kTaskClaim{{73}, {73}, {74}};
constexpr gui::Tag kTaskTitle{70};
constexpr gui::Tag kTaskAward{71};
constexpr gui::Tag kTaskDescription{72};
constexpr gui::Tag kTaskChest{-71}; ///< Given by the code to the chest that it adds.

constexpr gui::Tag kAchievementPlate{474};
constexpr gui::Tag kAchievementDone{475};
constexpr gui::Tag kAchievementOpen{476};
constexpr gui::Tag kAchievementClaimed{477};
constexpr gui::Tag kAchievementTitle{626};
constexpr gui::Tag kAchievementDescription{627};
constexpr gui::Tag kAchievementAward{634};

// The chest's tag is left out because no layout contains it; the row's code creates that widget
// and tags it.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newGradeItem.json", kGiftClaim.button, gui::Kind::Button},
    {"newSource/newGradeItem.json", kGiftClaim.caption, gui::Kind::Label},
    {"newSource/newGradeItem.json", kGiftClaim.claimedMark, gui::Kind::Image},
    {"newSource/newGradeItem.json", kGiftAwards, gui::Kind::Scroll},
    {"newSource/newGradeItem.json", kGiftTitle, gui::Kind::Label},
    {"newSource/achievementItem.json", kTaskClaim.button, gui::Kind::Button},
    {"newSource/achievementItem.json", kTaskClaim.claimedMark, gui::Kind::Image},
    {"newSource/achievementItem.json", kTaskTitle, gui::Kind::Label},
    {"newSource/achievementItem.json", kTaskAward, gui::Kind::Image},
    {"newSource/achievementItem.json", kTaskDescription, gui::Kind::Label},
    {"newSource/newAchievementItem.json", kAchievementPlate, gui::Kind::Image},
    {"newSource/newAchievementItem.json", kAchievementDone, gui::Kind::Image},
    {"newSource/newAchievementItem.json", kAchievementOpen, gui::Kind::Label},
    {"newSource/newAchievementItem.json", kAchievementClaimed, gui::Kind::Image},
    {"newSource/newAchievementItem.json", kAchievementTitle, gui::Kind::Label},
    {"newSource/newAchievementItem.json", kAchievementDescription, gui::Kind::Label},
    {"newSource/newAchievementItem.json", kAchievementAward, gui::Kind::Panel},
};

} // namespace widgets::tag::claimRows
