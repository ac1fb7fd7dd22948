#pragma once

#include "gui/LaidTag.h"

/// The widgets of the popup that summons a hero.
namespace heroes::summon::tag {

constexpr gui::Tag kBackground{3161};
constexpr gui::Tag kUnderCard{3178};
constexpr gui::Tag kIconHolder{4767};
constexpr gui::Tag kTexts{3784};
constexpr gui::Tag kButtons{3765};
constexpr gui::Tag kSummon{3769};
constexpr gui::Tag kFragmentBar{3766};
constexpr gui::Tag kCountHolder{3770};
constexpr gui::Tag kFragments{3755};
constexpr gui::Tag kName{3747};
constexpr gui::Tag kSpecialty{3752};
constexpr gui::Tag kIntroduction{3753};
constexpr gui::Tag kSkillText{496};
constexpr gui::Tag kSkillCaption{3750};
/// Made by the popup: the card in "cardHolder", its count label and the light on the icon.
constexpr gui::Tag kCard{-100};
constexpr gui::Tag kLight{-200};
constexpr auto kCardHolder = "cardHolder";

constexpr auto kLayout = "newSource/heroCompoundLayer.json";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kBackground, gui::Kind::Image},  {kLayout, kUnderCard, gui::Kind::Image},
    {kLayout, kIconHolder, gui::Kind::Widget}, {kLayout, kTexts, gui::Kind::Panel},
    {kLayout, kButtons, gui::Kind::Panel},     {kLayout, kSummon, gui::Kind::Button},
    {kLayout, kFragmentBar, gui::Kind::Bar},   {kLayout, kCountHolder, gui::Kind::Widget},
    {kLayout, kFragments, gui::Kind::Label},   {kLayout, kName, gui::Kind::Label},
    {kLayout, kSpecialty, gui::Kind::Label},   {kLayout, kIntroduction, gui::Kind::Label},
    {kLayout, kSkillText, gui::Kind::Label},   {kLayout, kSkillCaption, gui::Kind::Label},
};

} // namespace heroes::summon::tag
