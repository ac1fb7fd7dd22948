#pragma once

#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace proto::battle {
class BattleGeneralGPB;
class BattleSkillCard;
} // namespace proto::battle

/// Another player's heroes and skill cards as a record of the formation names them, whole and without counts.
namespace widgets {

/// Of the template that the absolute id names (the enemy side of a record negates its heroes' ids), framed by the tier
/// and with the template's stars. Empty for an unknown template.
gui::Ref<gui::Widget> lineupHeroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero);
/// Framed by the card's grade, with the template's stars. Empty for an unknown card.
gui::Ref<gui::Widget> lineupCardIcon(core::Context& context, const proto::battle::BattleSkillCard& card);

} // namespace widgets
