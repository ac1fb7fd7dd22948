#pragma once

namespace core {

/// The award kinds under the client's own names. Mind the crossing: GOLD is the gold coin here, the diamond on the
/// wire.
namespace resource {
enum Type {
    DIAMOND = 0,             ///< diamonds
    GOLD = 1,                ///< gold coins
    MERIT = 2,               ///< merit (VIP experience)
    PRESTIGE = 3,            ///< prestige
    ATTACKTOKEN = 4,         ///< stamina
    RUSHTOKEN = 5,           ///< rush tokens
    HONOR = 6,               ///< honour points
    EXP = 7,                 ///< experience
    SILVER_DRAW_CARD = 8,    ///< draw tokens
    ACTIVE_DRAW_CARD = 9,    ///< activity draw tokens
    REGISTER_DRAW_CARD = 10, ///< sign-in draw tokens
    SKILL_CRAD_COLUMN = 11,  ///< skill-card slots
    STORAGE_COLUMN = 12,     ///< storage slots
    GEN_CARD_COLUMN = 13,    ///< hero-card slots
    BOND = 14,               ///< bound diamonds
    DRAW_AWARD = 15,         ///< login cards
    SOUL = 16,               ///< soul (the spar currency)
    GENERAL = 30,            ///< a hero
    ARMING = 40,             ///< an equipment piece
};
} // namespace resource

/// The features that the server opens one by one. Some names share an id.
enum FunctionId {
    FUN_GUIDE = 1,        ///< tutorial
    FUN_FAILE = 2,        ///< hints after a lost battle
    FUN_RANDOMNAME = 3,   ///< random names
    FUN_ATTACK_TOKEN = 4, ///< stamina
    FUN_HERO = 5,         ///< heroes
    FUN_TASK = 7,         ///< tasks
    FUN_ACTIVE = 9,       ///< daily activity points
    FUN_SIGN_IN = 10,     ///< sign-in
    FUN_GRADE_GIFT = 11,  ///< level gifts
    FUN_MAIL = 12,        ///< mail
    FUN_FRIEND = 13,      ///< friends
    FUN_BAG = 14,         ///< bag
    FUN_SYSSET = 15,      ///< settings
    FUN_TRAIN = 16,       ///< training
    FUN_ADVANCE = 17,     ///< tier advance
    FUN_EQUIP = 18,       ///< equipment
    FUN_REFINING = 19,    ///< refining (dismantling equipment)
    FUN_SHOP = 20,        ///< store
    FUN_LINEUP = 21,      ///< formations
    FUN_CHOOSE_CARD = 22, ///< card draw
    FUN_SKILL_CARD = 23,  ///< skill cards
    FUN_STRENGTHEN = 24,  ///< strengthening
    FUN_WELFARE = 25,     ///< exchange
    FUN_PVP_ALONE = 26,   ///< arena
    FUN_COMPOSE = 27,     ///< composing skill cards
    FUN_WASH = 27,        ///< refining skill cards
    FUN_SACRIFICE = 28,   ///< composing heroes
    FUN_TRAIN_LIFE = 28,  ///< refining heroes
    FUN_PVE_ELITE = 29,   ///< elite stages
    FUN_PULSE = 30,       ///< hero trial
    FUN_FORGE = 31,       ///< forging equipment
    FUN_TRANSFORM = 31,   ///< equipment transfer
    FUN_TECHNOLOGY = 32,  ///< auction house
    FUN_PVP_TEAM = 33,    ///< team arena
    FUN_TOWERDEF = 34,    ///< floor tower
    FUN_INHERIT = 35,     ///< activity instances
    FUN_ACHIEVEMENT = 36, ///< achievements
};

enum CardType { CARD_TYPE_PLAYER = 0, CARD_TYPE_EQUIP = 1, CARD_TYPE_SKILL = 2, CARD_TYPE_GENERAL = 3 };
enum GeneralType { GENERAL_TYPE_PHY = 1, GENERAL_TYPE_MGC = 2 };

/// A touch that has moved further than this from where it began is a drag, no longer a tap.
constexpr float MOVERANGE = 15;

} // namespace core
