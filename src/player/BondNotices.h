#pragma once

#include <string>
#include <vector>

#include "player/Records.h"

namespace player {

class Player;

/// A hero's bond that a placement has completed or broken.
struct BondNotice {
    std::string heroName;
    int colorId = 0; ///< Of the hero's tier.
    std::string bondName;
    bool isActive = false;
};

using BondNotices = std::vector<BondNotice>;

/// Each adds the bonds that are complete in a formation with this hero or card and that it has a part in. It has just
/// been placed there, or else taken off.
void addHeroBonds(BondNotices& notices, const Player& player, const HeroPtr& hero, int type, bool isPlaced);
void addCardBonds(BondNotices& notices, const Player& player, const PlayerSkillCard& card, int type, bool isPlaced);

} // namespace player
