#pragma once

#include <string_view>

#include "devserver/battle/Army.h"
#include "devserver/state.pb.h"
#include "formulas/HeroState.h"

namespace tables {
class Tables;
}

/// Where the fighters and cards of an army come from. Unknown templates and figures throw.
namespace devserver {

Fighter heroFighter(const tables::Tables& tables, const formulas::HeroState& hero, int cell);

/// At strength 1, a monster is a little weaker than an unequipped hero of its level.
Fighter monsterFighter(std::string_view figure, int level, int cell, double strength = 1);
/// A monster as the game's foes are fielded: past a bare hero of its level, it grows with its level as a player's
/// heroes grow with gear, skills and cards, and it stands long enough for rage and cards to matter.
Fighter foeFighter(std::string_view figure, int level, int cell, double strength = 1);
std::vector<std::string_view> monsterFigures();

/// The card's bonds count as far as `company` meets them.
HandCard handCard(const tables::Tables& tables, int templateId, int grade = 1, int star = 1,
                  const formulas::Company& company = {});

/// An account's formation of one type, with its card case. An empty formation is refused.
Army armyOf(const tables::Tables& tables, state::Account& account, int formationType);

} // namespace devserver
