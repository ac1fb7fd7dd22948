#pragma once

#include "gui/LaidTag.h"

/// The widgets of the first top-up's reward window.
namespace activities::firsttopup::tag {

constexpr gui::Tag kClose{236};
constexpr gui::Tag kRewards{238};

constexpr auto kLayout = "newSource/shouChongView.json";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kClose, gui::Kind::Button},
    {kLayout, kRewards, gui::Kind::Panel},
};

} // namespace activities::firsttopup::tag
