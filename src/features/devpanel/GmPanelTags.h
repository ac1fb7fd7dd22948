/*
 * Names the widgets of the developer's panel by their layout tags and lists each with the kind of
 * widget it is.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the developer's panel.
namespace devpanel::tag {

constexpr gui::Tag kAmount{1009};
constexpr gui::Tag kFirstBox{1001}; ///< Bound diamonds; the five other currencies follow.
constexpr gui::Tag kHero{1007};
constexpr gui::Tag kArming{1008};
constexpr gui::Tag kItem{3556};
constexpr gui::Tag kSend{2461};
constexpr gui::Tag kMatch{710};
constexpr gui::Tag kSpectate{711};

constexpr auto kPath = "newSource/gmPanel.json";
// The check boxes take the six tags from 1001 to 1006. A seventh could not simply follow, since
// 1007 is kHero. A tag added above needs its own row here.
constexpr gui::LaidTag kLaidTags[]{
    {kPath, kAmount, gui::Kind::TextField},      {kPath, kFirstBox, gui::Kind::CheckBox},
    {kPath, kFirstBox + 1, gui::Kind::CheckBox}, {kPath, kFirstBox + 2, gui::Kind::CheckBox},
    {kPath, kFirstBox + 3, gui::Kind::CheckBox}, {kPath, kFirstBox + 4, gui::Kind::CheckBox},
    {kPath, kFirstBox + 5, gui::Kind::CheckBox}, {kPath, kHero, gui::Kind::TextField},
    {kPath, kArming, gui::Kind::TextField},      {kPath, kItem, gui::Kind::TextField},
    {kPath, kSend, gui::Kind::Button},           {kPath, kMatch, gui::Kind::Button},
    {kPath, kSpectate, gui::Kind::Button},
};

} // namespace devpanel::tag
