/*
 * Builds the six challenge modes from one set of shared references and holds them by value, so
 * they live and die together. All of them get the context, the player, the battles and the
 * prebattle screen; the arena also needs its neighbours, and the world boss the city.
 */
#pragma once

#include "features/challenges/arena/Arena.h"
#include "features/challenges/expedition/Expedition.h"
#include "features/challenges/instances/Instances.h"
#include "features/challenges/tower/Tower.h"
#include "features/challenges/trials/HeroTrial.h"
#include "features/challenges/worldboss/WorldBoss.h"

namespace challenges {

/// The modes beside the campaign, one a folder.
class Challenges {
public:
    Challenges(core::Context& context, player::Player& player, battle::Battles& battles,
               prebattle::Prebattle& prebattle, city::City& city, Arena::Neighbours arenaNeighbours)
        : arena(context, player, battles, prebattle, arenaNeighbours),
          tower(context, player, battles, prebattle),
          instances(context, player, battles, prebattle),
          trials(context, player, battles, prebattle),
          worldBoss(context, player, battles, prebattle, city),
          expedition(context, player, battles, prebattle) {}

    // Members are built in this order and destroyed in reverse; keep the initialiser list in step
    // with it.
    Arena arena;
    Tower tower;
    Instances instances;
    HeroTrial trials;
    WorldBoss worldBoss;
    Expedition expedition;
};

} // namespace challenges
