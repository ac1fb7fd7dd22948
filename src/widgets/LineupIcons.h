#pragma once

#include <vector>

#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace proto::battle {
class BattleGeneralGPB;
class BattleLineupGPB;
class BattleSkillCard;
} // namespace proto::battle

/// Another player's heroes and skill cards as a record of the formation names them, whole and without counts.
namespace widgets {

/// Of the template that the absolute id names (the enemy side of a record negates its heroes' ids), framed by the tier
/// and with the template's stars. Empty for an unknown template.
gui::Ref<gui::Widget> lineupHeroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero);
/// Framed by the card's grade, with the template's stars. Empty for an unknown card.
gui::Ref<gui::Widget> lineupCardIcon(core::Context& context, const proto::battle::BattleSkillCard& card);

/// How a panel lays another player's formation out.
struct FormationLook {
    float step = 100;
    float scale = 0.85f;
    /// An unknown hero keeps its place empty, rather than closing the row up.
    bool keepsGaps = false;
    /// The "+n" of stars beyond the first small in the icon's corner in the green digits font, fading in and out,
    /// rather than a green label.
    bool digitStars = false;
};
/// A player's card, the friend's and the tower's ranked player's: rows 74 apart at 0.8, as the record has them.
inline constexpr FormationLook kPlayerCardLook{.step = 74, .scale = 0.8f, .keepsGaps = true, .digitStars = true};
/// The name of the blinking "+n" on a hero's icon.
inline constexpr auto kStarsBeyond = "starsBeyond";

/// The lineup's icon of the hero with a blinking "+n" for stars beyond the first. Empty for an unknown template.
gui::Ref<gui::Widget> formationHeroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero,
                                        bool digitStars = false);
/// A centred row of the icons, `step` apart; empty handles leave no gap unless `keepsGaps`.
void showIcons(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y, float step, float scale,
               bool keepsGaps = false);

/// The icons of a formation, in the order of the record; empty where a template is unknown.
struct FormationIcons {
    std::vector<gui::Ref<gui::Widget>> heroes;
    std::vector<gui::Ref<gui::Widget>> cards;
};
/// The heroes in a row above the skill cards.
FormationIcons showFormation(core::Context& context, gui::Widget& holder, const proto::battle::BattleLineupGPB& lineup,
                             float heroesY, float cardsY, const FormationLook& look = {});

} // namespace widgets
