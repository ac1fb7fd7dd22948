#pragma once

#include "gui/LaidTag.h"

/// The widgets of the prompt that leads the player to what he lacks.
namespace widgets::tag::guideView {

constexpr gui::Tag kYes{3899};
constexpr gui::Tag kNo{3900};
constexpr gui::Tag kQuestion{3901};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/guideView.json", kYes, gui::Kind::Button},
    {"newSource/guideView.json", kNo, gui::Kind::Button},
    {"newSource/guideView.json", kQuestion, gui::Kind::Label},
};

} // namespace widgets::tag::guideView
