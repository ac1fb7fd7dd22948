/*
 * Names by number the widgets that the level-up code fills or listens to, across three layouts,
 * and records where each one is laid out and as what kind.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the level-up popup and of the notices of new features.
namespace city::tag::levelUp {

constexpr gui::Tag kPicture{2625};
constexpr gui::Tag kGo{2626};
constexpr gui::Tag kFeatureName{2627};
constexpr gui::Tag kFeatureText{2630};
constexpr gui::Tag kRays{3489};
constexpr gui::Tag kClose{3494};
constexpr gui::Tag kOldLevel{3514};
constexpr gui::Tag kNewLevel{3515};
// Gets the same text as kOldLevel, just as kNewLimit gets that of kNewLevel.
constexpr gui::Tag kOldLimit{3519};
constexpr gui::Tag kNewLimit{4334};
constexpr gui::Tag kAccept{3989};

// Each constant above has one row here; a changed number carries over by itself, but a move to
// another layout or kind must be made here too.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/funOpenView.json", kPicture, gui::Kind::Image},
    {"newSource/funOpenView.json", kGo, gui::Kind::Button},
    {"newSource/funOpenView.json", kFeatureName, gui::Kind::Label},
    {"newSource/funOpenView.json", kFeatureText, gui::Kind::Label},
    {"newSource/upGradeView.json", kRays, gui::Kind::Image},
    {"newSource/upGradeView.json", kClose, gui::Kind::Button},
    {"newSource/upGradeView.json", kOldLevel, gui::Kind::Label},
    {"newSource/upGradeView.json", kNewLevel, gui::Kind::Label},
    {"newSource/upGradeView.json", kOldLimit, gui::Kind::Label},
    {"newSource/upGradeView.json", kNewLimit, gui::Kind::Label},
    {"newSource/skillCardNotice.json", kAccept, gui::Kind::Button},
};

} // namespace city::tag::levelUp
