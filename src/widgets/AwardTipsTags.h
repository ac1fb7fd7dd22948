/*
 * Names six numeric tags of one layout and lists them in a compile-time table with the layout's
 * path and the kind of widget under each.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the window that tells about an award.
namespace widgets::tag::awardTips {

constexpr gui::Tag kBackground{2939};
constexpr gui::Tag kTitle{2940};
constexpr gui::Tag kBody{2941};
constexpr gui::Tag kHeader{2942};
constexpr gui::Tag kValue{2945};
constexpr gui::Tag kIcon{2946};

// Rows use the constants, so a renumbered tag carries over by itself.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/RegistrationItemInfo.json", kBackground, gui::Kind::Image},
    {"newSource/RegistrationItemInfo.json", kTitle, gui::Kind::Label},
    {"newSource/RegistrationItemInfo.json", kBody, gui::Kind::Label},
    {"newSource/RegistrationItemInfo.json", kHeader, gui::Kind::Label},
    {"newSource/RegistrationItemInfo.json", kValue, gui::Kind::Label},
    {"newSource/RegistrationItemInfo.json", kIcon, gui::Kind::Panel},
};

} // namespace widgets::tag::awardTips
