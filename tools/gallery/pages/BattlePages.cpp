/*
 * Stops battles at chosen moments so that one attack, effect or line of talk can be looked at. The
 * helpers into, opening and shaken return page functions, and nothing is played until such a page
 * is called. Each starts a fight, waits for a condition and, except for shaken, then lets a fixed
 * time pass, so the delays are tied to the timing of the animations. Skirmish describes short
 * made-up fights, while opening plays the scripted battle, altered if asked.
 */
#include "../Pages.h"
#include "features/battle/Battles.h"
#include "features/battle/TestScene.h"
#include "features/battle/field/Field.h"
#include "features/battle/flow/Attack.h"
#include "features/battle/hud/Hud.h"
#include "features/login/Login.h"
#include "support/Fights.h"
#include "tables/BuffVisual.h"
#include "tables/CommonSettings.h"
#include "tables/OpeningBattle.h"
#include "tables/SkillPresentation.h"

namespace gallery {
namespace {

using support::Driver;
using support::Skirmish;
using enum Skirmish::Id;
namespace wire = proto::battle;
namespace presentation = tables::presentation;

constexpr int kBeam = 600029;
constexpr int kFireStorm = 22;
constexpr int kSummonGolem = 508;
constexpr int kSheepCard = 500022;
constexpr int kFireStrike = 21;
constexpr battle::UnitId kBossStriker = 10002;

/// Stops `seconds` into the last step.
Pages::mapped_type into(const Skirmish& skirmish, double seconds) {
    // Captured by value, since the skirmish is often a temporary that is gone when the page runs.
    return [=](Driver& driver) {
        driver.launchOnEmptyScene();
        const auto scene = support::startBattle(driver, skirmish.whole());
        // Counts steps by watching the attack change. Each pass remembers the current attack,
        // which may be null, and waits for a different one that is not null. With two steps the
        // first pass ends on the first attack and the second on the next, so the delay below runs
        // from the start of the last.
        for (int step = 0; step < skirmish.steps.step_size(); ++step) {
            const auto before = scene->machine().attack();
            driver.waitUntil([&] { return scene->machine().attack() && scene->machine().attack() != before; });
        }
        driver.wait(seconds);
    };
}

/// Stops `seconds` after the opening battle, changed by `edit`, has come to the condition.
Pages::mapped_type opening(std::function<bool(battle::FightScene&)> condition, double seconds,
                           std::function<void(tables::OpeningBattle&)> edit = {}) {
    return [=](Driver& driver) {
        driver.launchOnEmptyScene();
        battle::Battles& battles = support::battlesOf(driver);
        if (edit) {
            // The scene keeps the script for as long as it runs.
            static tables::OpeningBattle script;
            // Copied anew from the tables on each run, so edits neither pile up from page to page
            // nor reach the tables themselves.
            script = driver.context().tables.beginFightConfig();
            edit(script);
            battles.playScript(script, driver.context().tables.commonalityConfig().defSpeed, [] {});
        } else {
            battles.playOpeningBattle([] {});
        }
        // Frames have to pass between starting the battle and asking for its scene.
        driver.frames();
        const auto scene = battles.fightScene();
        support::playScriptUntil(driver, [&] { return condition(*scene); });
        driver.wait(seconds);
    };
}

auto isHurt(battle::UnitId id, int below) {
    // Holds from the first check at which the unit has fewer points than `below`: with 11000, a
    // unit at 10999 counts and one at 11000 does not. The unit must be in the roster, as the card
    // is used without a test for null.
    return [=](battle::FightScene& scene) { return scene.field().roster().getGeneralCardByID(id)->hp() < below; };
}

auto bossOf(battle::FightScene& scene) {
    // Used by conditions that are checked from the start of the battle, so the roster must hold
    // the boss before he is visible.
    return scene.field().roster().getGeneralCardByID(tables::OpeningBattle::kFinalBoss);
}

void addOpeningPages(Pages& pages) {
    // The condition holds at once, so the 0.42 seconds count from the start of the battle.
    pages["battle-opening-entrance"] = opening([](auto&) { return true; }, 0.42);
    pages["battle-opening-card"] = opening(isHurt(20001, 11000), 0.2);
    pages["battle-opening-rage"] = opening(isHurt(20002, 10000), 0.25);
    pages["battle-opening-enemy-rage"] = opening(isHurt(10002, 20000), 0.2);
    pages["battle-opening-boss-arrives"] = opening([](auto& scene) { return bossOf(scene)->isVisible(); }, 0.2);
    pages["battle-opening-boss-attacks"] =
        opening([](auto& scene) { return bossOf(scene)->figure().movementName() == "mag"; }, 0.85);
    pages["battle-opening-boss-hit"] = opening(isHurt(tables::OpeningBattle::kFinalBoss, 999999), 0.2);
    // The script strikes the boss with projectiles only; here the first blow is one that marks each target.
    const auto strikeBossWithFire = [](tables::OpeningBattle& script) {
        // Indices count from zero: this is the first step of the third round.
        script.rounds.at(2).steps.at(0).step.set_skillimg(kFireStrike);
    };
    const auto isStriking = [](battle::FightScene& scene) {
        const auto striker = scene.field().roster().getGeneralCardByID(kBossStriker);
        // Both tests are needed. Without the first, a blow struck before the boss has appeared
        // would end the wait too early.
        return bossOf(scene)->isVisible() && striker->figure().movementName() != "wait";
    };
    pages["battle-opening-boss-struck"] = opening(isStriking, 0.3, strikeBossWithFire);
}

Skirmish summoning() {
    Skirmish skirmish;
    wire::BattleLocation& golem = *skirmish.act(kOwnCard, kSummonGolem).lastStep().add_locations();
    // Copies the whole of the first side's first location, then changes what must differ. The copy
    // has to come first, because it overwrites everything set on the message before.
    golem = skirmish.record.one().location(0);
    golem.set_location(3);
    golem.mutable_battlegeneral()->set_id(5);
    golem.mutable_battlegeneral()->set_pic("shiguai");
    return skirmish;
}

void addAttackPages(Pages& pages) {
    // Makes a new Skirmish at each call, so what one page chains on does not show up in another.
    const auto melee = [] { return Skirmish().act(kAthena, presentation::kPlainMelee); };
    pages["battle-melee"] = into(melee().on(kMinotaur, 286), 0.72);
    pages["battle-critical"] =
        into(melee().on(kMinotaur, 742, {wire::crit}).on(kAthena, 60, {wire::DO_BUFF, wire::beRebound}), 0.85);
    // The attacker is listed as a target too: the same blow throws 60 back at her.
    pages["battle-multi-hit"] =
        into(Skirmish().act(kAthena, kFireStorm).on(kMinotaur, 2226, {wire::crit}).on(kSkeleton, 903), 0.52);
    pages["battle-arrow"] = into(Skirmish().act(kArcher, presentation::kPlainBow).on(kSkeleton, 120), 0.34);
    pages["battle-beam"] = into(Skirmish().act(kSkeleton, kBeam).on(kArcher, 150), 0.42);
    pages["battle-dodge-parry"] = into(Skirmish()
                                           .act(kMinotaur, presentation::kMonsterRageAll)
                                           .on(kAthena, 90, {wire::parry})
                                           .on(kArcher, 0, {wire::miss}),
                                       0.85);
    // Each with() stands after the on() of the target it belongs to, so one buff goes to the first
    // target and three to the second.
    pages["battle-buffs"] = into(Skirmish()
                                     .act(kOwnCard, kSheepCard)
                                     .on(kMinotaur, 0, {wire::DO_BUFF})
                                     .with(tables::buff::kSheep, 2)
                                     .on(kSkeleton, 0, {wire::DO_BUFF})
                                     .with(tables::buff::kPoison, 2)
                                     .with(tables::buff::kStun, 1)
                                     .with(tables::buff::kPhysicalAttackDown, 2),
                                 2.1);
    pages["battle-death"] =
        into(melee().on(kMinotaur, 1000).act(kArcher, presentation::kPlainBow).on(kSkeleton, 1000), 1.1);
    pages["battle-summon"] = into(summoning(), 2.1);
}

/// Caught at the frame that carries the shaken scene furthest that way (at 60 frames a second the left jolt is
/// drawn at -10.5, the right one at 7), where the backdrop's edge comes nearest the screen's.
Pages::mapped_type shaken(float towards, float furthest) {
    return [=](Driver& driver) {
        // Builds the page for a plain blow and runs it at once, which leaves the fight in progress
        // for the shake.
        into(Skirmish().act(kAthena, presentation::kPlainMelee).on(kMinotaur, 286), 0.72)(driver);
        const auto scene = support::battlesOf(driver).fightScene();
        scene->field().shake();
        // No wait may follow, or the scene would swing on past the frame that was caught.
        driver.waitUntil([&] { return scene->position().x * towards >= furthest; });
    };
}

} // namespace

void addBattlePages(Pages& pages) {
    addOpeningPages(pages);
    addAttackPages(pages);
    pages["battle-shake-left"] = shaken(-1, 10);
    pages["battle-shake-right"] = shaken(1, 6.5f);
    pages["battle-talk"] = [](Driver& driver) {
        Skirmish skirmish;
        // Talk is brought about by who is fighting: these ids go to the second location of one
        // side and the first of the other.
        skirmish.record.mutable_one()->mutable_location(1)->mutable_battlegeneral()->set_generalid(99987);
        skirmish.record.mutable_two()->mutable_location(0)->mutable_battlegeneral()->set_generalid(10301);
        driver.launchOnEmptyScene();
        support::startBattle(driver, skirmish.whole());
        driver.wait(6);
    };
    pages["battle-full-narrow"] = [](Driver& driver) {
        // Set before the login, so everything after it is laid out for the narrow screen.
        driver.setScreenWidth(960);
        driver.logIn({.level = 30});
        support::startBattle(driver, support::seededBattle(driver, 3));
        driver.wait(16);
    };
    pages["battle-test-scene"] = [](Driver& driver) {
        driver.launchOnEmptyScene();
        login::Login& login = driver.game().feature<login::Login>();
        // Holds the login feature by reference, so that has to outlast the scene that calls this
        // at its end.
        const auto onEnd = [&login](auto lines) { login.newcomer.showClosingLines(std::move(lines)); };
        auto& battles = driver.game().feature<battle::Battles>();
        driver.context().scenes.runScene(driver.engine().make<battle::TestScene>(battles, onEnd));
        driver.frames();
    };
}

const PageFile battlePages(addBattlePages);

} // namespace gallery
