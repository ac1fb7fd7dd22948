#pragma once

#include "gui/LaidTag.h"

/// The widgets of the account forms.
namespace login::tag::form {

constexpr gui::Tag kConfirm{39};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/LGView.json", kConfirm, gui::Kind::Button},
};

} // namespace login::tag::form
