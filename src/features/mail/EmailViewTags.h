/*
 * Names the widgets of the mailbox layout and of its row layout by number, and lists for each the
 * layout file it belongs to and the kind of widget expected there.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the mailbox and of its rows.
namespace mail::tag {

// These four are looked up once, when the panel is built.
constexpr gui::Tag kMailScroll{3544};
constexpr gui::Tag kDelete{3545};
constexpr gui::Tag kConfirmDelete{3547};
constexpr gui::Tag kCancelDelete{3548};

// These six repeat in each row, so they are looked up through the row and not the panel.
constexpr gui::Tag kEnvelope{2172};
constexpr gui::Tag kTitle{2174};
constexpr gui::Tag kDate{2176};
constexpr gui::Tag kSender{2177};
constexpr gui::Tag kBox{2179};
constexpr gui::Tag kTick{2180};

// A tag added above needs its entry here too, with the layout that holds it.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newEmailView.json", kMailScroll, gui::Kind::Rows},
    {"newSource/newEmailView.json", kDelete, gui::Kind::Button},
    {"newSource/newEmailView.json", kConfirmDelete, gui::Kind::Button},
    {"newSource/newEmailView.json", kCancelDelete, gui::Kind::Button},
    {"newSource/EmailItem.json", kEnvelope, gui::Kind::Image},
    {"newSource/EmailItem.json", kTitle, gui::Kind::Label},
    {"newSource/EmailItem.json", kDate, gui::Kind::Label},
    {"newSource/EmailItem.json", kSender, gui::Kind::Label},
    {"newSource/EmailItem.json", kBox, gui::Kind::Image},
    {"newSource/EmailItem.json", kTick, gui::Kind::Image},
};

} // namespace mail::tag
