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

constexpr std::array kCells{4, 2, 8, 6, 3};
constexpr int kTutorialSpeakers[]{99987, 99988};
constexpr int kSpeakersPerStage = 100;
constexpr int kLevelsPerFollower = 4;
constexpr double kCommonStrength = 0.72;
constexpr double kEliteStrength = 1.15;
constexpr double kBossStrength = 1.7;
constexpr double kMightPerLevel = 0.015;
constexpr double kBulk = 2.5;
constexpr double kBulkPerLevel = 0.025;
/// Up to the end of the first chapter, the player has few heroes.
constexpr double kBeginnerEase = 0.55;

/// Past a hero's bare level, foes grow with the stage's level as a player's heroes grow with gear, skills and cards.
double mightAt(int level) {
    return 1 + level * kMightPerLevel;
}
/// They stand long enough for rage and cards to matter.
double bulkAt(int level) {
    return kBulk + level * kBulkPerLevel;
}

double leaderStrength(StageRun::Card card) {
    if (card == BOSSWAR) return kBossStrength;
    return card == ELITEMONSTER ? kEliteStrength : kCommonStrength;
}

/// The ids under which the client has speech bubbles for this battle.
std::vector<int> speakersOf(const tables::Tables& tables, const StageRun& run, StageRun::Card card) {
    if (run.isTutorial()) return {kTutorialSpeakers[card == BOSSWAR]};
    std::vector<int> speakers;
    const int first = (run.address.chapter * kSpeakersPerStage + run.address.stage) * kSpeakersPerStage;
    for (int id = first; card == BOSSWAR && id < first + kSpeakersPerStage; ++id) {
        if (tables.battleTalk().find(id)) speakers.push_back(id);
    }
    return speakers;
}

} // namespace

Army foesOf(const tables::Tables& tables, const StageRun& run, StageRun::Card card) {
    const Habitat& habitat = kHabitats[run.address.chapter % kHabitats.size()];
    const bool isBoss = card == BOSSWAR;
    const bool isLord = isBoss && (run.isTutorial() || run.address.stage >= tables::Chapters::kStagesPerChapter);
    const std::size_t first = run.address.stage + (isBoss ? 0 : run.record.progress());
    const std::vector<int> speakers = speakersOf(tables, run, card);
    const std::size_t wanted = 2 + run.level() / kLevelsPerFollower;
    const std::size_t count = run.isTutorial() && run.record.cardsdone() == 0 ? 1 : std::max(wanted, speakers.size());

    Army army{.grade = run.level()};
    for (std::size_t index = 0; index < std::min(count, kCells.size()); ++index) {
        const auto dweller = habitat.dwellers[(first + index) % habitat.dwellers.size()];
        const double strength = index == 0 ? leaderStrength(card) : kCommonStrength;
        const double ease = run.address.chapter <= 1 ? kBeginnerEase : 1;
        Fighter& foe =
            army.fighters.emplace_back(monsterFighter(index == 0 && isLord ? habitat.lord : dweller, run.level(),
                                                      kCells[index], strength * ease * mightAt(run.level())));
        if (!run.isTutorial()) {
            foe.unit.set_maxhp(static_cast<int>(foe.unit.maxhp() * bulkAt(run.level())));
            foe.unit.set_currhp(foe.unit.maxhp());
        }
        if (index < speakers.size()) army.fighters.back().unit.set_generalid(speakers[index]);
    }
    army.name = army.fighters.front().unit.name();
    return army;
}

} // namespace devserver
