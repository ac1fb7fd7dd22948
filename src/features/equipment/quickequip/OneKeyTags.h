#pragma once

#include "gui/LaidTag.h"

/// The widgets of the quick-equip popup and of its list of heroes.
namespace equipment::tag::onekey {

constexpr auto kLayout = "newSource/onekeyEquip.json";
constexpr gui::Tag kIcon{41206};
constexpr gui::Tag kWear{41208};
constexpr gui::Tag kClose{41217};

constexpr auto kHeroLayout = "newSource/onekeyHero.json";
constexpr gui::Tag kHeroes{41218};
/// Made by the list: a hero's row, named by its place from 1.
constexpr auto kHeroRow = "hero";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kIcon, gui::Kind::Panel},
    {kLayout, kWear, gui::Kind::Button},
    {kLayout, kClose, gui::Kind::Button},
    {kHeroLayout, kHeroes, gui::Kind::Scroll},
};

} // namespace equipment::tag::onekey
