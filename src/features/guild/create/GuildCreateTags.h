#pragma once

#include "gui/LaidTag.h"

/// The widgets of the dialog that founds a guild.
namespace guild::create::tag {

constexpr gui::Tag kConfirm{1681};
constexpr gui::Tag kCancel{1682};
constexpr gui::Tag kNameField{5236};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/GuildCreateView.json", kConfirm, gui::Kind::Button},
    {"newSource/GuildCreateView.json", kCancel, gui::Kind::Button},
    {"newSource/GuildCreateView.json", kNameField, gui::Kind::TextField},
};

} // namespace guild::create::tag
