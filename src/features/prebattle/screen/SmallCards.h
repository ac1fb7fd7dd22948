#pragma once

#include "features/prebattle/screen/Preparation.h"
#include "gui/Widget.h"
#include "widgets/rows/Row.h"

namespace prebattle {

/// Detached cards of the size of a cell, with an expedition's bars. Those of the player are named by their ids.
gui::Ref<gui::Widget> heroCard(const Preparation& preparation, const player::PlayerGeneralCard& hero);
gui::Ref<gui::Widget> enemyCard(const Preparation& preparation, const proto::battle::BattleGeneralGPB& enemy);
/// A row of the hero list, with an expedition's bars.
widgets::Row addGeneral(const Preparation& preparation, const player::PlayerGeneralCard& hero);

} // namespace prebattle
