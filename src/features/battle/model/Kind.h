#pragma once

namespace battle {

/// The mode that a battle is fought in.
enum class Kind {
    Pve,
    PveBoss,
    PveActive,
    PveHeroTrial,
    PveDungeons,
    PveUnderTown,
    PvpMatch,
    Pvp,    ///< An arena attack.
    OldPvp, ///< The replay of an arena record.
    Friend,
    WordBoss,
    Guanzhan, ///< Spectating.
};

/// Such a battle arrives with all its steps, and the player has no say in it.
constexpr bool arrivesWhole(Kind kind) {
    return kind == Kind::Pvp || kind == Kind::OldPvp || kind == Kind::Friend || kind == Kind::WordBoss;
}

/// A mode's attack reply starts such a battle, after the pre-battle screen; it takes part in the emptying of caches.
constexpr bool startedByMode(Kind kind) {
    switch (kind) {
        case Kind::Pve:
        case Kind::PveBoss:
        case Kind::PveActive:
        case Kind::PveHeroTrial:
        case Kind::PveDungeons:
        case Kind::PveUnderTown:
        case Kind::Pvp:
        case Kind::WordBoss: return true;
        default: return false;
    }
}

} // namespace battle
