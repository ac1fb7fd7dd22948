#pragma once

#include "tables/AnimationPaths.h"
#include "tables/Point.h"

#include <string>

namespace tables {

/// The ids of the buffs.
namespace buff {
constexpr int kPhysicalAttackUp = 1;
constexpr int kPhysicalAttackDown = 2;
constexpr int kMagicAttackUp = 3;
constexpr int kMagicAttackDown = 4;
constexpr int kSeal = 5;
constexpr int kDamageTakenDown = 6;
constexpr int kPoison = 7;
constexpr int kBurning = 8;
constexpr int kDamageTakenUp = 9;
constexpr int kPhysicalDefenceUp = 10;
constexpr int kMagicDefenceUp = 11;
constexpr int kStun = 12;
constexpr int kFreeze = 13;
constexpr int kRevival = 14;
constexpr int kRageUp = 15;
constexpr int kRageDown = 16;
constexpr int kInvincible = 17;
constexpr int kSheep = 27;
} // namespace buff

/// What a unit shows while a buff lasts. An empty name means none.
struct BuffVisual {
    int id = 0;
    std::string res;        ///< The armature.
    std::string Proarticle; ///< The particle effect.
    std::string icon;       ///< The picture of the buff's name.
    Point position;
    bool additive = false;

    std::string armaturePath() const { return buffPath(res); }
    std::string particlePath() const { return tables::particlePath(Proarticle); }
    std::string iconPath() const { return "newSource/buff/buffName/" + icon + ".png"; }

    static BuffVisual read(const Json& json);
};

} // namespace tables
