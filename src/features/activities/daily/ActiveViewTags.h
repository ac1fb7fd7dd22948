/*
 * Names the numeric tags by which the daily panel's code finds widgets in its JSON layouts, and
 * pairs them in one table with their layout file and widget kind. A number must agree with the
 * layout, and the kind with the type the code asks for, such as a label for text or a bar for a
 * percentage.
 */
#pragma once

#include "gui/LaidTag.h"

/// The daily tasks panel: its view, the activity page, its rows and the popup that raises the gift level.
namespace activities::tag::daily {

// Rewritten by ActiveView::BtnState at each switch of page.
constexpr gui::Tag kTitle{2791};
// Resized by ActiveView, and the parent of both pages.
constexpr gui::Tag kBoard{2788};
// Removed from the view before the pages are built.
constexpr gui::Tag kList{3987};

constexpr gui::Tag kLevel{3878};
constexpr gui::Tag kBar{3873};
constexpr gui::Tag kValue{3875};
// Disabled when the table has no level above the present one.
constexpr gui::Tag kLevelUp{12876};
constexpr gui::Tag kActivityBoard{3865};
constexpr gui::Tag kActivityList{3867};
constexpr gui::Tag kTierBoard{3866};
constexpr gui::Tag kTierList{3868};
constexpr gui::Tag kClaim{3876};

/// An activity's row.
constexpr gui::Tag kNote{3881};
// Shows progress as "2/3"; equal numbers mean done.
constexpr gui::Tag kCount{3882};
constexpr gui::Tag kPoints{3883};
// Its text stays as laid out; it is only recoloured when the activity is done.
constexpr gui::Tag kPointsWord{3884};
// Hidden and untouchable once the activity is done. Its name becomes the activity id, so look it
// up by tag.
constexpr gui::Tag kGo{3886};

/// A tier's row.
constexpr gui::Tag kTierWord{3887};
constexpr gui::Tag kThreshold{3895};
// Visible only while the tier can be claimed.
constexpr gui::Tag kClaimable{3896};
// Holds the tier's icons, centred on its height.
constexpr gui::Tag kTierAwards{3909};
constexpr gui::Tag kTierClaimed{3890};

/// The level-up popup; its tiers are 4411 to 4416.
constexpr gui::Tag kLevelBack{4296};
// Disabled while the player's grade is below the next level's.
constexpr gui::Tag kLevelConfirm{4297};
constexpr gui::Tag kLevelText{4401};
// The group at index t uses this tag plus t.
constexpr gui::Tag kFirstLevelTier{4411};

/// The page buttons are tagged 1000 and 1001.
constexpr int kPageButtonTag = 1000;

// Of the popup's tier holders only the first is listed; 4412 to 4416 are reached by adding to it.
// The page buttons are absent because code creates them, not a layout.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newView2.json", kTitle, gui::Kind::Label},
    {"newSource/newView2.json", kBoard, gui::Kind::Image},
    {"newSource/newView2.json", kList, gui::Kind::Scroll},
    {"newSource/activeAwardsLayer.json", kLevel, gui::Kind::Label},
    {"newSource/activeAwardsLayer.json", kBar, gui::Kind::Bar},
    {"newSource/activeAwardsLayer.json", kValue, gui::Kind::Label},
    {"newSource/activeAwardsLayer.json", kLevelUp, gui::Kind::Button},
    {"newSource/activeAwardsLayer.json", kActivityBoard, gui::Kind::Image},
    {"newSource/activeAwardsLayer.json", kActivityList, gui::Kind::Scroll},
    {"newSource/activeAwardsLayer.json", kTierBoard, gui::Kind::Image},
    {"newSource/activeAwardsLayer.json", kTierList, gui::Kind::Scroll},
    {"newSource/activeAwardsLayer.json", kClaim, gui::Kind::Button},
    {"newSource/activeAwardItem1.json", kNote, gui::Kind::Label},
    {"newSource/activeAwardItem1.json", kCount, gui::Kind::Label},
    {"newSource/activeAwardItem1.json", kPoints, gui::Kind::Label},
    {"newSource/activeAwardItem1.json", kPointsWord, gui::Kind::Label},
    {"newSource/activeAwardItem1.json", kGo, gui::Kind::Button},
    {"newSource/activeAwardItem2.json", kTierWord, gui::Kind::Label},
    {"newSource/activeAwardItem2.json", kThreshold, gui::Kind::Label},
    {"newSource/activeAwardItem2.json", kClaimable, gui::Kind::Label},
    {"newSource/activeAwardItem2.json", kTierAwards, gui::Kind::Panel},
    {"newSource/activeAwardItem2.json", kTierClaimed, gui::Kind::Image},
    {"newSource/ActiveLevelLayer.json", kLevelBack, gui::Kind::Button},
    {"newSource/ActiveLevelLayer.json", kLevelConfirm, gui::Kind::Button},
    {"newSource/ActiveLevelLayer.json", kLevelText, gui::Kind::Label},
    {"newSource/ActiveLevelLayer.json", kFirstLevelTier, gui::Kind::Image},
};

} // namespace activities::tag::daily
