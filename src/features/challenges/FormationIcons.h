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

/// How a ranking lays another player's formation out.
struct FormationLook {
    float step = 100;
    float scale = 0.85f;
    /// An unknown hero keeps its place empty, rather than closing the row up.
    bool keepsGaps = false;
    /// The "+n" of stars beyond the first in the green digits font, fading in and out, rather than a green label.
    bool digitStars = false;
};

/// The lineup's icon of the hero with a blinking "+n" for stars beyond the first. Empty for an unknown template.
gui::Ref<gui::Widget> heroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero,
                               bool digitStars = false);
/// A centred row of the icons, `step` apart; empty handles leave no gap unless `keepsGaps`.
void showIcons(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y, float step, float scale,
               bool keepsGaps = false);
/// The heroes in a row above the skill cards.
void showFormation(core::Context& context, gui::Widget& holder, const proto::battle::BattleLineupGPB& lineup,
                   float heroesY, float cardsY, const FormationLook& look = {});

} // namespace challenges
