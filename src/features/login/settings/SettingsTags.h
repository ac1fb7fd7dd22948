#pragma once

#include "gui/LaidTag.h"

/// The widgets of the gift code form and of the reminders page.
namespace login::tag::settings {

constexpr gui::Tag kCodeField{10001};
constexpr gui::Tag kSendCode{300};
constexpr gui::Tag kCloseCodeForm{301};
constexpr gui::Tag kCloseReminders{3542};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/redemptionCodeView.json", kCodeField, gui::Kind::TextField},
    {"newSource/redemptionCodeView.json", kSendCode, gui::Kind::Button},
    {"newSource/redemptionCodeView.json", kCloseCodeForm, gui::Kind::Button},
    {"newSource/pushMsgView.json", kCloseReminders, gui::Kind::Button},
};

} // namespace login::tag::settings
