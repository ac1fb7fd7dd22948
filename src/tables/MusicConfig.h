#pragma once

#include "tables/Json.h"

#include <string>

namespace tables {

/// The paths of the music tracks and sound effects, by role.
struct MusicConfig {
    std::string loginMusic;
    std::string mainSenceMusic;  ///< The city, the stage screen and the arena.
    std::string pvpMusic;        ///< Arena, replay, friend and world-boss battles.
    std::string fightMusic;      ///< Every other battle.
    std::string dixiachengMusic; ///< The expedition.
    std::string FoundBox;
    std::string FoundMonster;
    std::string Buything;
    std::string ComposeThing;
    std::string ReceiveReward;
    std::string MagicSound;
    std::string MoveOn;
    std::string HeroLevel;     ///< A hero's tier advance.
    std::string HeroStarLevel; ///< A hero is summoned.
    std::string playerLevel;
    std::string fightWin;
    float fightWinTime = 0; ///< Seconds.
    std::string fightFail;
    float fightFailTime = 0; ///< Seconds.
    std::string getCardAll;  ///< A draw reveals a whole card.
    std::string getCard;
    std::string senceChange;
    std::string clickBtnMusic;

    static MusicConfig read(const Json& json);
};

} // namespace tables
