#pragma once

#include "gui/LaidTag.h"

/// The widgets of the popup that adds a friend by name.
namespace friends::add::tag {

constexpr gui::Tag kNameHolder{4038};
constexpr gui::Tag kConfirm{4035};
constexpr gui::Tag kCancel{4036};
constexpr auto kNameField = "nameField";

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/addFriend.json", kNameHolder, gui::Kind::Image},
    {"newSource/addFriend.json", kConfirm, gui::Kind::Button},
    {"newSource/addFriend.json", kCancel, gui::Kind::Button},
};

} // namespace friends::add::tag
