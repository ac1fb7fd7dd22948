#pragma once

#include <string>
#include <vector>

#include "formulas/HeroState.h"
#include "player/Formations.h"

/// The formulas, applied to what the player owns.
namespace player {

class Player;

/// The input of formulas/Attributes.h. Bonds count only for a hero of the campaign formation.
formulas::HeroState heroState(const Player& player, const PlayerGeneralCard& hero);

/// Who stands in a formation and its card case, for the checks of formulas/Bonds.h.
formulas::Company company(const Player& player, int type = kPveFormation);

std::int64_t getGeneralfFightingForce(const Player& player, const PlayerGeneralCard& hero);
std::int64_t getTableGeneralFightingForce(const Player& player, const std::vector<HeroPtr>& heroes);
/// Of the campaign formation.
std::int64_t getRoleFightingForcePve(const Player& player);

/// A piece in the bag, of a higher quality, that the hero could wear in place of this class gear; null if none.
ArmingPtr getbetterUpArming(const Player& player, Id wornId, int heroGrade, int heroClass);

/// The text of the hero's main skill at its level.
std::string getGeneralMainSkillDescrib(const Player& player, const PlayerGeneralCard& hero);
/// The same for a template at a level, for a hero that the player may not have.
std::string getGeneralMainSkillDescribByTmpidAndLv(const Player& player, int templateId, int level);

} // namespace player
