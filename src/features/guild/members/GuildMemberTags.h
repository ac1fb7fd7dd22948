/*
 * Names the widgets of three layouts, the member list, its rows and the menu over them, and ties
 * each tag to its layout file and widget kind. Numbers are unique within a layout but not across
 * the three, and the menu is added to the list's own widget tree, so the place where a lookup
 * starts matters.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the member list, of its rows and of the menu that a row opens.
namespace guild::members::tag {

constexpr gui::Tag kPrevious{3998};
constexpr gui::Tag kNext{3999};
constexpr gui::Tag kRanking{1681};
constexpr gui::Tag kQuit{1881};
// The sort tags also serve as column names: a click hands its tag to sortBy, which compares it
// with these. A new column needs a tag, a place in the constructor's loop and a line in sortBy.
constexpr gui::Tag kSortByName{5405};
constexpr gui::Tag kSortByLevel{5406};
constexpr gui::Tag kSortByPower{5407};
constexpr gui::Tag kSortByPosition{5408};
constexpr gui::Tag kSortByContribution{5409};
constexpr gui::Tag kSortByLastOnline{5410};
constexpr gui::Tag kClose{73};
constexpr gui::Tag kRows{5253};
constexpr gui::Tag kPage{5282};

// The tags of a row, the same in every row, so they are looked up from the row itself.
constexpr gui::Tag kBackground{5322};
constexpr gui::Tag kName{5327};
constexpr gui::Tag kLevel{5328};
constexpr gui::Tag kPower{5329};
// In the rows of applications 5330 is the last-online label, while here that one is 5332; take
// care not to mix the two sets.
constexpr gui::Tag kPosition{5330};
constexpr gui::Tag kContribution{5331};
constexpr gui::Tag kLastOnline{5332};

/// The menu's buttons, under tags that the list uses too: look for them within the menu.
constexpr gui::Tag kChat{1681};
// These tags also tell btnMemberOperatorClick which action was pressed, so each must differ from
// the others in the menu.
constexpr gui::Tag kAddFriend{1682};
constexpr gui::Tag kSpar{1683};
constexpr gui::Tag kKick{1684};
constexpr gui::Tag kAppoint{1685};
constexpr gui::Tag kHandOver{1686};

// The number 1681 stands here twice, as the list's kRanking and as the menu's kChat, told apart by
// the layout file.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/GuildMemberListView.json", kPrevious, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kNext, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kRanking, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kQuit, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kSortByName, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kSortByLevel, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kSortByPower, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kSortByPosition, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kSortByContribution, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kSortByLastOnline, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kClose, gui::Kind::Button},
    {"newSource/GuildMemberListView.json", kRows, gui::Kind::Panel},
    {"newSource/GuildMemberListView.json", kPage, gui::Kind::Label},
    {"newSource/GuildMemberItem.json", kBackground, gui::Kind::Image},
    {"newSource/GuildMemberItem.json", kName, gui::Kind::Label},
    {"newSource/GuildMemberItem.json", kLevel, gui::Kind::Label},
    {"newSource/GuildMemberItem.json", kPower, gui::Kind::Label},
    {"newSource/GuildMemberItem.json", kPosition, gui::Kind::Label},
    {"newSource/GuildMemberItem.json", kContribution, gui::Kind::Label},
    {"newSource/GuildMemberItem.json", kLastOnline, gui::Kind::Label},
    {"newSource/GuildMemberClickView.json", kChat, gui::Kind::Button},
    {"newSource/GuildMemberClickView.json", kAddFriend, gui::Kind::Button},
    {"newSource/GuildMemberClickView.json", kSpar, gui::Kind::Button},
    {"newSource/GuildMemberClickView.json", kKick, gui::Kind::Button},
    {"newSource/GuildMemberClickView.json", kAppoint, gui::Kind::Button},
    {"newSource/GuildMemberClickView.json", kHandOver, gui::Kind::Button},
};

} // namespace guild::members::tag
