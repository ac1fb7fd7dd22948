#pragma once

#include "features/prebattle/screen/Preparation.h"
#include "gui/Widget.h"

namespace prebattle {

/// The name on a skill card of the card case.
constexpr std::string_view kCardName = "name";

/// Detached cards of the size of a cell. Those of the player are named by their ids.
gui::Ref<gui::Widget> heroCard(const Preparation& preparation, const player::PlayerGeneralCard& hero);
gui::Ref<gui::Widget> skillCard(core::Context& context, const player::PlayerSkillCard& card);
gui::Ref<gui::Widget> enemyCard(const Preparation& preparation, const proto::battle::BattleGeneralGPB& enemy);

/// What covers a slot, counted from 1, that opens at a later level.
gui::Ref<gui::Widget> getNotOpenWidgetLab(core::Context& context, int slot);

} // namespace prebattle
