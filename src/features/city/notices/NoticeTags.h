#pragma once

#include "gui/LaidTag.h"

/// The spots where a scene's layout puts the two notice lines. They are tags, not names, because rows are named
/// after players and a player may take any name.
namespace city::tag::notice {

constexpr gui::Tag kWorldLine{-9001};
constexpr gui::Tag kSystemLine{-9002};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/mainUI.json", kWorldLine, gui::Kind::Widget},
    {"newSource/mainUI.json", kSystemLine, gui::Kind::Widget},
    {"newSource/FightResult.json", kSystemLine, gui::Kind::Widget},
    {"newSource/FightResult.json", kWorldLine, gui::Kind::Widget},
    {"newSource/PVEPoints.json", kSystemLine, gui::Kind::Widget},
    {"newSource/PVEPoints.json", kWorldLine, gui::Kind::Widget},
    {"newSource/fightUI_Top.json", kSystemLine, gui::Kind::Widget},
    {"newSource/fightBeginView.json", kWorldLine, gui::Kind::Widget},
    {"newSource/fightBeginView.json", kSystemLine, gui::Kind::Widget},
};

} // namespace city::tag::notice
