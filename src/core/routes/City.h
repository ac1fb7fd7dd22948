#pragma once

#include <string>
#include <vector>

/// The main city, to which every screen returns.
namespace core::route {

/// The screen that the main city opens on arrival. The numbers also stand in the level-up notices.
enum class CityEntry {
    None = 0,
    Formation = 1,
    HeroBook = 2,
    SkillCards = 3,
    AfterPrelude = 4,
    ChapterMap = 5,
    ObtainViewer = 10,
    InstanceDifficulty = 11,
    TrialsAfterBattle = 12,
    Achievements = 13,
    FormationAfterBattle = 14,
    HeroBookAfterBattle = 15,
    Arena = 1000,
    Trials = 1001,
    Tower = 1002,
    Instances = 1003,
    AuctionHouse = 1004,
    ExplorationStore = 1005,
    WorldBoss = 1006,
    Friends = 1007,
    Guild = 1008,
};

/// The main city. One that is already on screen only opens the entry.
struct City {
    CityEntry needOpenUiId = CityEntry::None;
    bool throughLoadingScene = false;       ///< Empties the caches and preloads the city's animations first.
    std::vector<std::string> alsoPreload{}; ///< More armature files for that loading scene.
};

} // namespace core::route
