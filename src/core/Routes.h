#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The screens that earlier features may ask the Navigator for.
namespace core::route {

/// A new login scene, after the version check.
struct Login {};

/// The one way back to the login scene: releases the login, closes the socket and shows a new login scene.
struct ReturnToLogin {};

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

/// The story dialogue chain from this line on. `onEnd` runs after the last line, at once when there is none.
struct StoryDialogue {
    int dialogueId = 0;
    std::function<void()> onEnd;
};

/// The panel in which a new player chooses a name.
struct FirstNaming {};

struct PlayerSettings {};
struct ChapterMap {
    int chapter = 0;                   ///< The page to show; 0 leaves the choice to the map.
    std::optional<CityEntry> backTo{}; ///< Where a stage entered from it returns to, in place of the map.
};

/// Asks the server for a stage of the campaign, whose screen opens with the reply. The tutorial's is (0, 1).
struct EnterStage {
    int chapter = 0;
    int stage = 1;
};

/// The merchant who is met while exploring a stage.
struct ExplorationStore {};
/// The stage screen of the campaign stage that was entered last.
struct CurrentStage {};

struct Activities {
    bool daily = false; ///< The daily list, with the sign-in, rather than the launch activities.
};

// What the city's buildings and buttons open.
struct ActivityInstances {};
struct Arena {};
struct AuctionHouse {};
struct Bag {};
struct CardDraw {};
struct Chat {};
struct EquipmentStore {};
struct FirstTopUp {};
struct Formation {};
struct Friends {};
struct GiftBoxes {};
struct Guild {};
struct Heroes {};
struct HeroTrials {};
struct InstanceDifficulty {};
struct Mailbox {};
struct ObtainViewer {};
struct OnlineAward {};
struct SkillCards {};
struct Store {};
struct Tower {};
struct TreasureBox {};
struct WorldBoss {};

struct DailyTasks {
    bool achievements = false; ///< Opens on that tab.
};

/// Diamonds for gold coins, or else for stamina.
struct Exchange {
    bool forGold = true;
};

} // namespace core::route
