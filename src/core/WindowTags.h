/*
 * Gives names to the widget numbers of the core windows, and records for each layout file which
 * tags belong to it and what kind of widget each one is.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the alert, the yes-or-no question, the floating message and the loading view.
namespace core::tag {

constexpr gui::Tag kAlertMessage{1730};
constexpr gui::Tag kAlertOk{1281};
// `SystemAlert::showOkTipsView` looks up these three on whichever view it was given, so a new view
// has to use the same numbers.
constexpr gui::Tag kConfirmCancel{3988};
constexpr gui::Tag kConfirmOk{3989};
constexpr gui::Tag kConfirmQuestion{3991};
constexpr gui::Tag kToast{1877};
constexpr gui::Tag kLoadingTip{46811};
constexpr gui::Tag kLoadingBar{4675};
constexpr gui::Tag kLoadingPercent{4677};

// The confirm tags are listed under two layouts because both carry the same three widgets. A
// layout that takes over a tag needs its own row.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/SystemAlert.json", kAlertMessage, gui::Kind::Label},
    {"newSource/SystemAlert.json", kAlertOk, gui::Kind::Button},
    {"newSource/newExchange.json", kConfirmCancel, gui::Kind::Button},
    {"newSource/newExchange.json", kConfirmOk, gui::Kind::Button},
    {"newSource/newExchange.json", kConfirmQuestion, gui::Kind::Label},
    {"newSource/newShowItem.json", kConfirmCancel, gui::Kind::Button},
    {"newSource/newShowItem.json", kConfirmOk, gui::Kind::Button},
    {"newSource/newShowItem.json", kConfirmQuestion, gui::Kind::Label},
    {"newSource/MoveLabel.json", kToast, gui::Kind::Label},
    {"newSource/loadingInfoView.json", kLoadingTip, gui::Kind::Label},
    {"newSource/loadingInfoView.json", kLoadingBar, gui::Kind::Bar},
    {"newSource/loadingInfoView.json", kLoadingPercent, gui::Kind::Label},
};

} // namespace core::tag
