/*
 * Names the numbered widgets of the rename popup, for the input step and for the question after
 * it, and lists each with its layout file and kind. RenamePage reaches the text field, the
 * question page and the question's label by name instead.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the page that renames the player.
namespace login::tag::rename {

constexpr gui::Tag kInputPage{3511};
constexpr gui::Tag kHint{3519};
constexpr gui::Tag kRandomName{3515};
constexpr gui::Tag kConfirm{3517};
constexpr gui::Tag kCancel{3518};
constexpr gui::Tag kPay{3522};
constexpr gui::Tag kDecline{3523};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/changeNickName.json", kInputPage, gui::Kind::Panel},
    {"newSource/changeNickName.json", kHint, gui::Kind::Label},
    {"newSource/changeNickName.json", kRandomName, gui::Kind::Button},
    {"newSource/changeNickName.json", kConfirm, gui::Kind::Button},
    {"newSource/changeNickName.json", kCancel, gui::Kind::Button},
    {"newSource/changeNickName.json", kPay, gui::Kind::Button},
    {"newSource/changeNickName.json", kDecline, gui::Kind::Button},
};

} // namespace login::tag::rename
