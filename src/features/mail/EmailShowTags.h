#pragma once

#include "gui/LaidTag.h"

/// The widgets of a mail's own view.
namespace mail::show::tag {

constexpr gui::Tag kMailTitle{3544};
constexpr gui::Tag kContent{3534};
constexpr gui::Tag kTake{3545};
constexpr gui::Tag kClose{3546};
/// Of the widgets that the view adds to its scroll.
constexpr auto kText = "mailText";
constexpr auto kSenderName = "mailSender";
constexpr auto kAttachments = "attachments";
constexpr auto kCell = "attachmentCell";

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newEmailShow.json", kMailTitle, gui::Kind::Label},
    {"newSource/newEmailShow.json", kContent, gui::Kind::Scroll},
    {"newSource/newEmailShow.json", kTake, gui::Kind::Button},
    {"newSource/newEmailShow.json", kClose, gui::Kind::Button},
};

} // namespace mail::show::tag
