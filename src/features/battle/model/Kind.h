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

} // namespace battle
