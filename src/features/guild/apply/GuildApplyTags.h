/*
 * Names the widgets that the applications popup looks up, first those of the popup and then those
 * of a row, and ties each tag to its layout file and widget kind.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the applications to join, and of their rows.
namespace guild::apply::tag {

constexpr gui::Tag kPrevious{3998};
constexpr gui::Tag kNext{3999};
constexpr gui::Tag kClose{73};
constexpr gui::Tag kRows{5253};
constexpr gui::Tag kPage{5282};
// Looked up by name instead of by tag, so it has no line in the table.
constexpr auto kEmptyNote = "emptyNote";

// From here on the tags are a row's. Every loaded row carries the same numbers, so look for them
// within one row, not from the popup.
constexpr gui::Tag kBackground{5322};
constexpr gui::Tag kName{5327};
constexpr gui::Tag kLevel{5328};
constexpr gui::Tag kPower{5329};
constexpr gui::Tag kLastOnline{5330};
constexpr gui::Tag kApprove{5275};
constexpr gui::Tag kRefuse{5276};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/GuildApplyListView.json", kPrevious, gui::Kind::Button},
    {"newSource/GuildApplyListView.json", kNext, gui::Kind::Button},
    {"newSource/GuildApplyListView.json", kClose, gui::Kind::Button},
    {"newSource/GuildApplyListView.json", kRows, gui::Kind::Panel},
    {"newSource/GuildApplyListView.json", kPage, gui::Kind::Label},
    {"newSource/GuildApplyItem.json", kBackground, gui::Kind::Image},
    {"newSource/GuildApplyItem.json", kName, gui::Kind::Label},
    {"newSource/GuildApplyItem.json", kLevel, gui::Kind::Label},
    {"newSource/GuildApplyItem.json", kPower, gui::Kind::Label},
    {"newSource/GuildApplyItem.json", kLastOnline, gui::Kind::Label},
    {"newSource/GuildApplyItem.json", kApprove, gui::Kind::Button},
    {"newSource/GuildApplyItem.json", kRefuse, gui::Kind::Button},
};

} // namespace guild::apply::tag
