#pragma once

#include "gui/LaidTag.h"

/// The widgets of the guild's facts and notice.
namespace guild::notice::tag {

constexpr gui::Tag kLevel{5101};
constexpr gui::Tag kPresident{5102};
constexpr gui::Tag kGold{5103};
constexpr gui::Tag kMembers{5104};
constexpr gui::Tag kManager{5105};
constexpr gui::Tag kDiamond{5106};
constexpr gui::Tag kNotice{5107};
/// The view in which the notice scrolls.
constexpr auto kNoticeLines = "noticeLines";
/// The box that holds the field: shown only while editing.
constexpr gui::Tag kInput{5403};
constexpr auto kInputField = "field";
constexpr gui::Tag kEdit{1682};
constexpr gui::Tag kUpgrade{1681};
constexpr gui::Tag kClose{73};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/GuildNoticeView.json", kLevel, gui::Kind::Label},
    {"newSource/GuildNoticeView.json", kPresident, gui::Kind::Label},
    {"newSource/GuildNoticeView.json", kGold, gui::Kind::Label},
    {"newSource/GuildNoticeView.json", kMembers, gui::Kind::Label},
    {"newSource/GuildNoticeView.json", kManager, gui::Kind::Label},
    {"newSource/GuildNoticeView.json", kDiamond, gui::Kind::Label},
    {"newSource/GuildNoticeView.json", kNotice, gui::Kind::Label},
    {"newSource/GuildNoticeView.json", kInput, gui::Kind::Image},
    {"newSource/GuildNoticeView.json", kEdit, gui::Kind::Button},
    {"newSource/GuildNoticeView.json", kUpgrade, gui::Kind::Button},
    {"newSource/GuildNoticeView.json", kClose, gui::Kind::Button},
};

} // namespace guild::notice::tag
