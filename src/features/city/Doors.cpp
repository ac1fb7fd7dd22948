/*
 * Turns buildings, overlay buttons and entry codes into routes for the navigator. Buildings pass
 * through enter(), which checks the lock first and, for the four battle modes, tells the server
 * before the route is taken. Entry codes that stand for a building take that same way, so a locked
 * one ends in a toast; the others go straight to their screen. The object holds just two
 * references, so it can be made on the spot for a single call.
 */
#include "features/city/Doors.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "core/routes/Campaign.h"
#include "core/routes/Challenges.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "core/routes/Inventory.h"
#include "core/routes/Social.h"
#include "engine/Input.h"
#include "player/Player.h"
#include "protocol/sys.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Stage.h"

namespace city {
namespace {

using namespace core::route;

struct Lock {
    Building building;
    core::FunctionId function;
    int hint;
};

// A building without a row, such as Gate or Mailbox, has no lock and counts as open.
constexpr Lock kLocks[]{
    {Building::TrialHall, core::FUN_PULSE, 800001},         {Building::Store, core::FUN_SHOP, 800002},
    {Building::Altar, core::FUN_CHOOSE_CARD, 800003},       {Building::Arena, core::FUN_PVP_ALONE, 800004},
    {Building::Instances, core::FUN_INHERIT, 800006},       {Building::Tower, core::FUN_TOWERDEF, 800007},
    {Building::AuctionHouse, core::FUN_TECHNOLOGY, 800008},
};

// These numbers are sent to the server as the function id, counting up from 1 to kTowerMode at 4,
// so the order must stay.
enum Mode { kArenaMode = 1, kInstancesMode, kTrialsMode, kTowerMode };

constexpr int kFirstRealStage = 2;
constexpr int kWorldBossLevel = 30;
constexpr int kWorldBossHint = 800011;

const Lock* lockOf(Building building) {
    // Compares the building member of each row; a miss yields the end of the array, which becomes
    // a null pointer.
    const auto lock = std::ranges::find(kLocks, building, &Lock::building);
    return lock == std::end(kLocks) ? nullptr : lock;
}

} // namespace

// Called as go<Store>(), it sends a default-built route; given a value, as with Activities, it
// deduces the type.
template <class Route>
void Doors::go(Route route) const {
    m_context.navigator.go(route);
}

bool Doors::isOpen(Building building) const {
    const Lock* lock = lockOf(building);
    return !lock || m_player.functions.isOpenFun(lock->function);
}

void Doors::enter(Building building) const {
    // lockOf cannot be null here, because isOpen answers true for a building without a lock.
    if (!isOpen(building)) return m_context.toasts.create(m_context.texts.getLevelOpen(lockOf(building)->hint));
    switch (building) {
        case Building::Gate: return enterCampaign();
        case Building::Arena: announceMode(kArenaMode); return go<Arena>();
        case Building::Instances: announceMode(kInstancesMode); return go<ActivityInstances>();
        case Building::TrialHall: announceMode(kTrialsMode); return go<HeroTrials>();
        case Building::Tower: announceMode(kTowerMode); return go<Tower>();
        case Building::Altar: return go<CardDraw>();
        case Building::Store: return go<Store>();
        case Building::AuctionHouse: return go<AuctionHouse>();
        case Building::Mailbox: return go<Mailbox>();
        case Building::TreasureBox: return go<TreasureBox>();
    }
}

void Doors::openFunction(int openId) const {
    switch (openId) {
        case button::kHeroes: return go<Heroes>();
        case button::kSkillCards: return go<SkillCards>();
        case button::kFormation: return go<Formation>();
        case button::kBag: return go<Bag>();
        case button::kFriends: return go<Friends>();
        case button::kSettings: return go<DeveloperPanel>();
        case button::kGuild: return go<Guild>();
        case button::kActivities: return go(Activities{.daily = true});
        case button::kOpenServer: return go<Activities>();
        case button::kDailyTasks: return go<DailyTasks>();
        case button::kOnlineAward: return go<OnlineAward>();
        default: return;
    }
}

void Doors::open(CityEntry entry) const {
    switch (entry) {
        case CityEntry::Formation:
        case CityEntry::FormationAfterBattle: return go<Formation>();
        case CityEntry::HeroBook:
        case CityEntry::HeroBookAfterBattle: return go<Heroes>();
        case CityEntry::Trials:
        // Goes through enter(), so the lock is checked again and the server is told, also on the
        // return from a battle.
        case CityEntry::TrialsAfterBattle: return enter(Building::TrialHall);
        case CityEntry::SkillCards: return go<SkillCards>();
        case CityEntry::ChapterMap: return go<ChapterMap>();
        case CityEntry::ObtainViewer: return go(ObtainViewer{.replay = true});
        case CityEntry::InstanceDifficulty: return go<InstanceDifficulty>();
        case CityEntry::Achievements: return go(DailyTasks{.achievements = true});
        case CityEntry::Arena: return enter(Building::Arena);
        case CityEntry::Tower: return enter(Building::Tower);
        case CityEntry::Instances: return enter(Building::Instances);
        case CityEntry::AuctionHouse: return enter(Building::AuctionHouse);
        case CityEntry::ExplorationStore: return go<ExplorationStore>();
        case CityEntry::WorldBoss: return go(WorldBoss{.askFirst = false});
        case CityEntry::Friends: return go<Friends>();
        case CityEntry::Guild: return go<Guild>();
        // These leave the player in the city itself.
        case CityEntry::None:
        case CityEntry::AfterPrelude: return;
    }
}

void Doors::openWorldBoss() const {
    // Level 30 itself passes; at 29 the toast appears and neither the click sound nor the route
    // follows.
    if (m_player.member.grade < kWorldBossLevel) {
        return m_context.toasts.create(m_context.texts.getLevelOpen(kWorldBossHint));
    }
    m_context.sound.playClick();
    go<WorldBoss>();
}

void Doors::enterCampaign() const {
    player::PveInfo& campaign = m_player.pveInfo;
    // With no stage reached yet, the tap on the gate does nothing.
    if (campaign.maxPveId <= 0) return;
    const tables::Stage* first = m_context.tables.pveLevelInfo().find(kFirstRealStage);
    // The chapter map needs progress to stage 2, a table row for that stage and the level it
    // demands. With maxPveId at 2 but a level below that grade, or with maxPveId at 1, the player
    // goes into the first stage instead.
    if (campaign.maxPveId >= kFirstRealStage && first && m_player.member.grade >= first->grade) return go<ChapterMap>();
    // The campaign state is set to the same chapter 0 and stage 1 that the route carries, before
    // the route is taken.
    campaign.curChapter = 0;
    campaign.curStasge = 1;
    go(EnterStage{0, 1});
}

void Doors::announceMode(int functionID) const {
    m_context.engine.input().blockTouches(1);
    proto::sys::CTSFunctionUse notice;
    notice.set_functionid(functionID);
    m_context.socket.send(proto::code::FUNCTION_USE, notice);
}

} // namespace city
