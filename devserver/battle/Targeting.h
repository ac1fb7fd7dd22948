#pragma once

#include <deque>
#include <optional>

#include "base/Random.h"
#include "devserver/battle/Army.h"
#include "tables/SkillCard.h"

namespace devserver {

/// Everyone on the field, the fallen too. A summon moves nobody.
using Field = std::deque<Fighter>;
using Targets = std::vector<Fighter*>;

struct Place {
    int side = 0; ///< 0 is the left.
    int cell = 0;
};

Targets living(Field& field, int side);
Fighter* fighterAt(Field& field, Place place);

/// The foremost enemy, in the fighter's own row or as near to it as there is one.
Place opponentOf(Field& field, const Fighter& fighter);

/// Whom an effect touches on the side that it is aimed at. The unit aimed at comes first.
Targets targetsOf(Field& field, const tables::SkillEffect& effect, Place aim, base::Random& random);

/// The places at which a side could play the card to some effect.
std::vector<Place> usefulPlaces(Field& field, const tables::SkillCard& card, int side);

} // namespace devserver
