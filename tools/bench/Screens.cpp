/*
 * Measures the city, the formation screens, the stage and the battle: the time to build each, the
 * time of single frames in the city and in battle, and the allocations of the screens that can
 * stand idle. Every figure starts from a fresh process with its own login, and the account is then
 * stocked for the longest lists: every hero, fourteen weapons or 800 pieces of gear. Build times
 * are mostly followed by a check that the screen opened. Frame times pass through FrameLog, which
 * boils them down to a Frames summary.
 */
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "Samples.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "devserver/Server.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "features/battle/Battles.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/worn/NewArmingView.h"
#include "features/equipment/worn/WornEquipmentTags.h"
#include "features/formation/Formation.h"
#include "features/formation/lineup/LineUpTags.h"
#include "features/formation/lineup/NewLineUpView.h"
#include "features/formation/weapon/HeroWeapon.h"
#include "features/formation/weapon/HeroWeaponTags.h"
#include "gui/ScrollView.h"
#include "protocol/artifact.pb.h"
#include "protocol/award.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Fights.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"

namespace bench {
namespace {

constexpr int kMinute = 3600; ///< In frames.

// The summary that crosses from the child process to the parent. It must stay trivially copyable,
// which is why FrameLog, with its vector of samples, is not returned itself.
struct Frames {
    double median = 0;
    double slow = 0; ///< The 99th percentile.
    int mostDrawCalls = 0;
    std::size_t count = 0;
};

class FrameLog {
public:
    void playFrame(support::Driver& driver) {
        m_times.add(frameTime(driver));
        m_mostDrawCalls = std::max(m_mostDrawCalls, driver.engine().stats().drawCalls);
    }
    // The values are given by position, so their order has to follow the fields of Frames.
    Frames summary() const { return {m_times.median(), m_times.percentile(99), m_mostDrawCalls, m_times.count()}; }

private:
    Samples m_times;
    int m_mostDrawCalls = 0;
};

/// Of several battles in a row, since the later ones find the atlas used.
Frames battleFrames() {
    constexpr std::uint64_t kBattles = 5;
    // 36000 frames for each battle, a bound that turns a battle without an end into a failure
    // instead of a hang.
    constexpr int kLongestBattle = 10 * kMinute;
    Player player;
    FrameLog log;
    for (std::uint64_t seed = 1; seed <= kBattles; ++seed) {
        bool isOver = false;
        battle::Setup setup = support::seededBattle(player, seed);
        // Sets the flag of this battle, which ends the frame loop below. The flag is local to the
        // round, so every battle starts with a new one.
        setup.onFinish = [&](bool) { isOver = true; };
        support::startBattle(player, std::move(setup));
        for (int frame = 0; !isOver; ++frame) {
            if (frame == kLongestBattle) throw base::Failure("a battle does not end");
            log.playFrame(player);
        }
    }
    return log.summary();
}

double battleBuild() {
    Player player;
    // Making the seeded setup is part of the timed work.
    return buildTime(player, [&] { support::battlesOf(player).start(support::seededBattle(player, 1)); });
}

Frames cityFrames() {
    Player player;
    FrameLog log;
    for (int frame = 0; frame < kMinute; ++frame) log.playFrame(player);
    return log.summary();
}

Allocations idleCityAllocations() {
    Player player;
    // Two minutes of warm-up, 7200 frames, and then one minute that counts.
    return idleAllocations(player, 2 * kMinute, kMinute);
}

double cityBuild() {
    Player player;
    return buildTime(player, [&] {
        // The login has left the player in the city. An empty scene takes its place and a frame
        // passes, so that the navigation has to build the city anew.
        player.context().scenes.replaceScene(player.engine().make<engine::Scene>());
        player.frames();
        player.context().navigator.go(core::route::City{});
    });
}

double stageBuild() {
    Player player;
    const double time = buildTime(player, [&] { player.askForStage(); });
    if (!player.isOnStage()) throw base::Failure("the stage does not open");
    return time;
}

/// A player of level 80 who owns every hero that players may have, so that the formation's hero list is the longest.
struct Collector : support::Driver {
    Collector() : Driver([](std::string_view line) { fmt::print(stderr, "{}\n", line); }) {
        // Runs during logIn, when the base Driver is already constructed, so the lambda can read
        // the tables through this.
        logIn({.level = 80, .edit = [this](devserver::state::Account& account) {
                   // A copy of the last hero serves as the pattern: each added hero takes all of
                   // its fields except the id and the template.
                   const auto model = account.heroes(account.heroes_size() - 1);
                   for (const tables::HeroTemplate& kind : tables().generalDataInfo()) {
                       // Leaves out templates that are not open and those the account already has,
                       // so no template appears twice.
                       if (!kind.IsOpen || devserver::findHeroOfTemplate(account, kind.id)) continue;
                       auto& hero = *account.add_heroes();
                       hero = model;
                       // Template 5 would become hero 1000005. The ids of the added heroes differ
                       // from one another because the template ids do.
                       hero.set_id(kind.id + 1000000);
                       hero.set_generalid(kind.id);
                   }
               }});
    }

    formation::Formation& formation() { return game().feature<formation::Formation>(); }

    void openHeroMode() {
        context().navigator.go(core::route::Formation{});
        // Gives the formation screen time to come up, since the button is looked up on its view.
        // In lineUpBuild these frames are part of the timed work.
        frames(12);
        formation().lineUpView()->get(formation::tag::kAdjustHeroes)->fireWithoutSender();
    }
};

double lineUpBuild() {
    Collector player;
    return buildTime(player, [&] { player.openHeroMode(); });
}

Allocations idleLineUpAllocations() {
    Collector player;
    player.openHeroMode();
    return idleAllocations(player, 2 * kMinute, kMinute);
}

constexpr int kWeaponHero = 600008;

/// Gives the hero fourteen weapons in all.
void arm(Player& player) {
    auto gained = proto::artifact::STCArtifactAward();
    gained.set_isget(true);
    *gained.mutable_artifact() = player.account().weapons().artifacts(1);
    // Eleven weapons join those the account already has. They are copies of its second one with
    // the ids 9000000 to 9000010, and distinct ids keep them from being taken for one weapon.
    for (int weapon = 0; weapon < 11; ++weapon) {
        gained.mutable_artifact()->set_id(9000000 + weapon);
        // One message is reused for all the pushes; only the id changes between them.
        player.socket().session().push(proto::code::ARTIFACT_GET_OR_LOSE, gained);
    }
    // Lets the game take in the pushed weapons before a screen is opened on them.
    player.frames(3);
}

double weaponBuild() {
    Player player;
    arm(player);
    const double time = buildTime(player, [&] { player.context().navigator.go(core::route::HeroWeapon{kWeaponHero}); });
    if (!player.game().feature<formation::Formation>().heroWeapon())
        throw base::Failure("the weapon screen does not open");
    return time;
}

/// On its skill level-up layer, whose choosing ring turns.
Allocations idleWeaponAllocations() {
    Player player;
    arm(player);
    player.context().navigator.go(core::route::HeroWeapon{kWeaponHero});
    // The weapon screen needs to be up before its button can be fired.
    player.frames(3);
    player.game().feature<formation::Formation>().heroWeapon()->get(formation::tag::weapon::kOpenSkillUpgrade)->fire();
    return idleAllocations(player, 2 * kMinute, kMinute);
}

/// Fills the bag to its warning mark with weapons for the first hero, who wears none.
void fillBagWithGear(Player& player) {
    constexpr int kBagMark = 800;
    const auto& hero = player.account().heroes(0);
    const int heroClass = player.tables().getGeneralDataByKey(hero.generalid())->soldierType;
    const auto& gear = player.tables().equipDataInfo();
    // The first piece of type 1 that fits the hero's class. The tables must hold one, since the
    // result is dereferenced for its id.
    const auto weapon = std::ranges::find_if(
        gear, [&](const tables::Equipment& kind) { return kind.fits(heroClass) && kind.type == 1; });
    // Grants 800 pieces of one kind and tells the game with a single push, rather than with one
    // for each piece.
    devserver::Grant(player.server().context(), player.account())
        .add(proto::award::ARMING, kBagMark, weapon->id)
        .push(player.socket().session());
    player.frames(3);
}

void openWorn(Player& player) {
    player.context().navigator.go(core::route::WornEquipment{player.account().heroes(0).id(), 1});
}

double wornBuild() {
    Player player;
    fillBagWithGear(player);
    const double time = buildTime(player, [&] { openWorn(player); });
    const auto view = player.game().feature<equipment::Equipment>().wornView();
    // The 800 here repeats kBagMark, which is local to fillBagWithGear, so the two have to change
    // together.
    if (!view || view->listed().size() < 800) throw base::Failure("the worn gear does not open with every piece");
    return time;
}

/// With a piece chosen, whose ring turns.
Allocations idleWornAllocations() {
    Player player;
    fillBagWithGear(player);
    openWorn(player);
    player.frames(30);
    const auto view = player.game().feature<equipment::Equipment>().wornView();
    // The rows of the list are named after the ids of the pieces, so the first listed id finds the
    // row to fire.
    view->get<gui::ScrollView>(equipment::tag::worn::kList)
        ->content()
        ->get(std::to_string(view->listed().at(0)))
        ->fire();
    return idleAllocations(player, 2 * kMinute, kMinute);
}

void addFrames(Report& report, std::string_view screen, const Frames& frames) {
    const std::string from = fmt::format("{} frames", frames.count);
    report.add(fmt::format("a frame of {} without rasterising: median", screen), frames.median, 0.5, " ms", from);
    report.add("the same: 99th percentile", frames.slow, 4, " ms");
}

} // namespace

void measureCity(Report& report) {
    addFrames(report, "the city", inFreshProcess(cityFrames));
    // The names bind to the fields of Allocations by position, not by name: the frames that
    // allocated come first, then the total of allocations.
    const auto [framesWithAny, total] = inFreshProcess(idleCityAllocations);
    report.add("frames of the idle city that allocate", framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", total, kMinute));
    report.add("building the city", inFreshProcess(cityBuild), 50, " ms");
}

void measureFormation(Report& report) {
    report.add("building the formation screen in hero mode, every hero listed", inFreshProcess(lineUpBuild), 50, " ms");
    const auto [framesWithAny, total] = inFreshProcess(idleLineUpAllocations);
    report.add("frames of the idle formation screen that allocate", framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", total, kMinute));
    report.add("building the weapon screen with fourteen weapons", inFreshProcess(weaponBuild), 50, " ms");
    const auto [weaponFrames, weaponTotal] = inFreshProcess(idleWeaponAllocations);
    report.add("frames of the idle weapon screen that allocate", weaponFrames, 0, "",
               fmt::format("{} allocations in {} frames", weaponTotal, kMinute));
    report.add("building a hero's slot with 800 pieces to wear", inFreshProcess(wornBuild), 50, " ms");
    const auto [wornFrames, wornTotal] = inFreshProcess(idleWornAllocations);
    report.add("frames of the idle slot that allocate", wornFrames, 0, "",
               fmt::format("{} allocations in {} frames", wornTotal, kMinute));
}

void measureStage(Report& report) {
    report.add("building a stage screen", inFreshProcess(stageBuild), 50, " ms");
}

void measureBattle(Report& report) {
    // The battles are played once, and both the frame times and the draw calls come from that run.
    const Frames frames = inFreshProcess(battleFrames);
    addFrames(report, "a battle", frames);
    // The highest count of any single frame over all five battles, not an average.
    report.add("draw calls in its busiest frame", frames.mostDrawCalls, 60, "");
    report.add("building a battle", inFreshProcess(battleBuild), 50, " ms");
}

} // namespace bench
