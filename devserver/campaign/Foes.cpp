/*
 * Builds the enemy army for a battle card from fixed tables and the state of the run; no random
 * draw is made here. foesOf takes the chapter's row of figures, rotates it by stage and step, and
 * settles how many foes stand and how strong the first one is. fighterOf turns each figure into a
 * fighter, softened early in the campaign, and speakersOf supplies ids that replace the general
 * ids of the first foes.
 */
#include "devserver/campaign/Foes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "devserver/battle/Roster.h"
#include "tables/BattleTalk.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::pve;

struct Habitat {
    std::array<std::string_view, 4> dwellers;
    std::string_view lord; ///< The boss of the chapter's last stage.
};

/// By chapter, from the tutorial's on.
constexpr std::array<Habitat, 9> kHabitats{{
    {{"kulou", "kulougongshou", "kulou", "kulougongshou"}, "niutouguai"},
    {{"kulou", "yangnan", "niutouguai", "kulougongshou"}, "duyanjuren"},
    {{"shenv", "kulougongshou", "shiguai", "yingshenyao"}, "shenv"},
    {{"haiyao", "kulou", "yingshenyao", "shenv"}, "haiyao"},
    {{"yangnan", "banrenma", "niutouguai", "yingshenyao"}, "banrenma"},
    {{"shiguai", "diyuquan", "duyanjuren", "kulougongshou"}, "duyanjuren"},
    {{"yangnan", "haiyao", "banrenma", "shenv"}, "yingshenyao"},
    {{"youhun", "kulou", "shiguai", "kulougongshou"}, "niutouguai"},
    {{"youhun", "diyuquan", "kulou", "yingshenyao"}, "diyuquan"},
}};

// The cells in the order they are filled, so the leader stands on 4. Their number also caps an
// army at five.
constexpr std::array kCells{4, 2, 8, 6, 3};
constexpr int kTutorialSpeakers[]{99987, 99988};
constexpr int kSpeakersPerStage = 100;
constexpr int kLevelsPerFollower = 4;
constexpr double kCommonStrength = 0.72;
constexpr double kEliteStrength = 1.15;
constexpr double kBossStrength = 1.7;
/// Up to the end of the first chapter, the player has few heroes: foes hit softer, yet stand long enough for a card.
constexpr double kBeginnerEase = 0.55;
constexpr double kBeginnerBulk = 1.25;

double leaderStrength(StageRun::Card card) {
    if (card == BOSSWAR) return kBossStrength;
    return card == ELITEMONSTER ? kEliteStrength : kCommonStrength;
}

/// The ids under which the client has speech bubbles for this battle.
std::vector<int> speakersOf(const tables::Tables& tables, const StageRun& run, StageRun::Card card) {
    // The comparison is used as an index: false picks the first id, true the boss's.
    if (run.isTutorial()) return {kTutorialSpeakers[card == BOSSWAR]};
    std::vector<int> speakers;
    // Chapter 3, stage 5 gives (3 * 100 + 5) * 100 = 30500, so ids 30500 to 30599 are tried. The
    // loop condition keeps the list empty for any card but the boss.
    const int first = (run.address.chapter * kSpeakersPerStage + run.address.stage) * kSpeakersPerStage;
    for (int id = first; card == BOSSWAR && id < first + kSpeakersPerStage; ++id) {
        if (tables.battleTalk().find(id)) speakers.push_back(id);
    }
    return speakers;
}

Fighter fighterOf(const StageRun& run, std::string_view figure, int cell, double strength) {
    // The tutorial's foes are set for the heroes that it lends.
    if (run.isTutorial()) return monsterFighter(figure, run.level(), cell, strength * kBeginnerEase);
    Fighter fighter = foeFighter(figure, run.level(), cell, strength);
    if (run.address.chapter > 1) return fighter;
    fighter.attack *= kBeginnerEase;
    // The product is cut to a whole number, so 101 becomes 126. Current health is set afterwards,
    // or the foe would enter the fight already hurt.
    fighter.unit.set_maxhp(static_cast<int>(fighter.unit.maxhp() * kBeginnerBulk));
    fighter.unit.set_currhp(fighter.unit.maxhp());
    return fighter;
}

} // namespace

Army foesOf(const tables::Tables& tables, const StageRun& run, StageRun::Card card) {
    // The remainder keeps the index inside the table: chapter 9 uses the first row again.
    const Habitat& habitat = kHabitats[run.address.chapter % kHabitats.size()];
    const bool isBoss = card == BOSSWAR;
    const bool isLord = isBoss && (run.isTutorial() || run.address.stage >= tables::Chapters::kStagesPerChapter);
    // A boss ignores the progress, so exploring further doesn't change its followers. Other cards
    // shift by one dweller with each step.
    const std::size_t first = run.address.stage + (isBoss ? 0 : run.record.progress());
    const std::vector<int> speakers = speakersOf(tables, run, card);
    // Level 1 gives 2 foes, level 4 gives 3, and from level 12 on all five cells are full. A fifth
    // foe wraps round to the same dweller as the first.
    const std::size_t wanted = 2 + run.level() / kLevelsPerFollower;
    // The tutorial's opening fight has a single foe. Elsewhere a longer speaker list raises the
    // count, so that each speaker has a body as far as the cells reach.
    const std::size_t count = run.isTutorial() && run.record.cardsdone() == 0 ? 1 : std::max(wanted, speakers.size());

    Army army{.grade = run.level()};
    for (std::size_t index = 0; index < std::min(count, kCells.size()); ++index) {
        const auto dweller = habitat.dwellers[(first + index) % habitat.dwellers.size()];
        const double strength = index == 0 ? leaderStrength(card) : kCommonStrength;
        const auto figure = index == 0 && isLord ? habitat.lord : dweller;
        army.fighters.push_back(fighterOf(run, figure, kCells[index], strength));
        if (index < speakers.size()) army.fighters.back().unit.set_generalid(speakers[index]);
    }
    // The count is at least 1 on both paths above, so there is a front fighter to take the name
    // from.
    army.name = army.fighters.front().unit.name();
    return army;
}

} // namespace devserver
