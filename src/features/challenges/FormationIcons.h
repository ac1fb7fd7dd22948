#pragma once

#include <vector>

#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace proto::battle {
class BattleGeneralGPB;
class BattleLineupGPB;
} // namespace proto::battle

/// Another player's formation, as the rankings show it.
namespace challenges {

/// The lineup's icon of the hero with a blinking "+n" for stars beyond the first. Empty for an unknown template.
gui::Ref<gui::Widget> heroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero);
/// A centred row of the icons, `step` apart; empty handles leave no gap.
void showIcons(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y, float step, float scale);
/// The heroes in a row above the skill cards.
void showFormation(core::Context& context, gui::Widget& holder, const proto::battle::BattleLineupGPB& lineup,
                   float heroesY, float cardsY);

} // namespace challenges
