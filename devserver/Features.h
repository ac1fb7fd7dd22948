/*
 * Builds the features on top of one shared context and thereby wires up the request handlers.
 * Members are built from top to bottom and destroyed from bottom to top, so a feature that takes
 * another by reference must stand below it. Requests do not pass through this struct: they reach a
 * feature through the routers in the context, where it has bound itself.
 */
#pragma once

#include "devserver/Context.h"
#include "devserver/account/Belongings.h"
#include "devserver/account/Stamina.h"
#include "devserver/activities/Activities.h"
#include "devserver/activities/Bonuses.h"
#include "devserver/activities/Launch.h"
#include "devserver/activities/Rewards.h"
#include "devserver/arena/Arena.h"
#include "devserver/arena/Duels.h"
#include "devserver/auction/AuctionHouse.h"
#include "devserver/battle/Battles.h"
#include "devserver/campaign/Campaign.h"
#include "devserver/carddraw/CardDraws.h"
#include "devserver/challenges/Cooldowns.h"
#include "devserver/challenges/Expedition.h"
#include "devserver/challenges/Instances.h"
#include "devserver/challenges/Tower.h"
#include "devserver/challenges/Trials.h"
#include "devserver/challenges/WorldBoss.h"
#include "devserver/chat/Chat.h"
#include "devserver/devpanel/DeveloperCommands.h"
#include "devserver/equipment/Outfits.h"
#include "devserver/formation/Placements.h"
#include "devserver/formation/Weapons.h"
#include "devserver/friends/Friends.h"
#include "devserver/guild/Guilds.h"
#include "devserver/heroes/Heroes.h"
#include "devserver/inventory/Bag.h"
#include "devserver/inventory/Boxes.h"
#include "devserver/inventory/Exchange.h"
#include "devserver/inventory/Stores.h"
#include "devserver/login/AccountEndpoint.h"
#include "devserver/login/Directory.h"
#include "devserver/login/Members.h"
#include "devserver/mail/Mail.h"
#include "devserver/notices/Notices.h"
#include "devserver/obtain/Synthesis.h"
#include "devserver/population/Population.h"
#include "devserver/skillcards/SkillCards.h"
#include "devserver/system/System.h"
#include "devserver/tutorial/Guides.h"
#include "devserver/update/UpdateEndpoint.h"

namespace devserver {

/// The stand-in's features, one line each. A feature binds its handlers when it is built, and may use those above it.
struct Features {
    // Must stay first, as the initialisers below use it. Bound handlers may hold the address of
    // their feature, as those of Belongings do, so a built Features must not be copied or moved.
    Context& context;

    System system{context};
    UpdateEndpoint updates{context};
    Directory directory{context};
    // Shared by the account endpoint and the members, so both work on the same object.
    Identities identities{context};
    AccountEndpoint accountEndpoint{context, identities};
    Members members{context, identities};
    Belongings belongings{context};
    Stamina stamina{context};
    Placements placements{context};
    Weapons weapons{context};
    Outfits outfits{context};
    Notices notices{context};
    // Campaign, duels, tower, instances, trials and expedition are built with it, so it has to
    // precede them.
    Battles battles{context};
    // Guides, activities, stores and boxes below depend on it.
    Campaign campaign{context, battles};
    Guides guides{context, campaign};
    Activities activities{context, campaign};
    Rewards rewards{context};
    // Needed from chat down to the auction house, so it comes before the first of them.
    Population population{context};
    Chat chat{context, population};
    Heroes heroes{context};
    Bag bag{context};
    Stores stores{context, campaign};
    Exchange exchange{context};
    Boxes boxes{context, campaign};
    Synthesis synthesis{context};
    SkillCards skillCards{context, synthesis};
    Mail mail{context, population};
    // Bonuses, arena, instances and trials share this one object.
    Cooldowns cooldowns{context};
    Bonuses bonuses{context, cooldowns};
    Launch launch{context};
    Arena arena{context, population, cooldowns};
    Duels duels{context, population, battles};
    Tower tower{context, battles, population};
    Instances instances{context, battles, cooldowns};
    Trials trials{context, battles, cooldowns};
    WorldBoss worldBoss{context, population};
    Expedition expedition{context, battles};
    CardDraws cardDraws{context, guides};
    // Takes the arena and is in turn taken by the guilds, which fixes the order of these three.
    Friends friends{context, population, arena};
    Guilds guilds{context, population, friends};
    AuctionHouse auctionHouse{context, population, mail};
    DeveloperCommands developerCommands{context, chat};
};

} // namespace devserver
