/*
 * Owns the client's features as plain members, so the order of declaration is the order in which
 * they are wired together. Listed forwards the context and the earlier features, or parts of them,
 * to a feature's constructor and then enters it in the index. Moving a feature above one that it
 * is given would hand it an object not yet constructed, which the compiler need not report.
 * Destruction runs the other way, so a feature goes before those it was given.
 */
#pragma once

#include "app/Listed.h"
#include "core/Context.h"
#include "features/activities/Activities.h"
#include "features/activities/Bonuses.h"
#include "features/activities/Rewards.h"
#include "features/auction/AuctionHouse.h"
#include "features/battle/Battles.h"
#include "features/campaign/Campaign.h"
#include "features/carddraw/CardDraw.h"
#include "features/challenges/Challenges.h"
#include "features/chat/Chat.h"
#include "features/city/City.h"
#include "features/devpanel/DeveloperPanel.h"
#include "features/equipment/Equipment.h"
#include "features/formation/Formation.h"
#include "features/friends/Friends.h"
#include "features/guild/Guild.h"
#include "features/heroes/Heroes.h"
#include "features/inventory/Inventory.h"
#include "features/login/Login.h"
#include "features/mail/Mail.h"
#include "features/obtain/Obtain.h"
#include "features/prebattle/Prebattle.h"
#include "features/skillcards/SkillCards.h"
#include "features/tutorial/Tutorial.h"
#include "player/Player.h"
#include "widgets/AwardToasts.h"

namespace app {

/// The game's features, a line each. One binds its handlers, routes and signals as it is constructed, and may use
/// those above it. Tests and tools reach one by its type, through the index (app::Game::feature).
struct Features {
    // Sets the context alone; the initialisers below run afterwards and read the member, not this
    // parameter.
    explicit Features(core::Context& context) : context(context) {}

    core::Context& context;
    // Stands above the features because each enters itself here while it is constructed.
    FeatureIndex index;
    Listed<player::Player> player{index, context};
    Listed<widgets::AwardToasts> awardToasts{index, context, player};
    Listed<battle::Battles> battles{index, context, player};
    Listed<prebattle::Prebattle> prebattle{index, context, player, battles.award};
    Listed<city::City> city{index, context, player};
    // Login gets a callback instead of the battles themselves. It captures this, so it must not be
    // called once the features are being torn down.
    Listed<login::Login> login{index, context, player,
                               [this](auto onEnd) { battles.playOpeningBattle(std::move(onEnd)); }};
    Listed<campaign::Campaign> campaign{index, context, player, battles, prebattle, city};
    Listed<heroes::Heroes> heroes{index, context, player};
    Listed<formation::Formation> formation{index, context, player};
    Listed<obtain::Obtain> obtain{index, context, player, city, campaign, heroes};
    Listed<equipment::Equipment> equipment{index, context, player, heroes, obtain};
    Listed<carddraw::CardDraw> cardDraw{index, context, player};
    Listed<inventory::Inventory> inventory{index, context, player, awardToasts, city, login, cardDraw};
    Listed<activities::Rewards> rewards{index, context, player, city, prebattle};
    Listed<activities::Activities> activities{index, context, player, city, login};
    // Takes the gifts out of the rewards, so it has to stay below them.
    Listed<activities::Bonuses> bonuses{index, context, player, city, rewards.gifts};
    // The arena's neighbours are parts of formation, inventory, city and rewards, which therefore
    // all have to stand above.
    Listed<challenges::Challenges> challenges{
        index,
        context,
        player,
        battles,
        prebattle,
        city,
        challenges::Arena::Neighbours{formation, inventory.stores.timingShop, city.news, rewards.tips}};
    Listed<skillcards::SkillCards> skillCards{index, context, player};
    // Takes twelve of the features above, challenges being the last of them, so it cannot move
    // further up.
    Listed<tutorial::Tutorial> tutorial{index, context,
                                        tutorial::Screens{player, prebattle, city, login, campaign, heroes, skillCards,
                                                          challenges, cardDraw, inventory, equipment, rewards}};
    Listed<mail::Mail> mail{index, context, player};
    Listed<chat::Chat> chat{index, context, player, city};
    Listed<friends::Friends> friends{index, context, player, city, chat, battles, prebattle};
    Listed<guild::Guild> guild{index, context, player, friends, chat};
    Listed<auction::AuctionHouse> auction{index, context, player, mail};
    Listed<devpanel::DeveloperPanel> developerPanel{index, context, player};
};

} // namespace app
