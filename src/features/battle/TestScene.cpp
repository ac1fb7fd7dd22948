/*
 * Stages a demonstration battle at the press of a button, from two hand-built sides and one step
 * that repeats. demonstration assembles the script with the helpers above it; dofightScene then
 * puts that script in the place of the opening battle and plays it. The player's level, the
 * default speed and the opening battle are changed on the shared Battles, and nothing here sets
 * them back.
 */
#include "features/battle/TestScene.h"

#include "core/Context.h"
#include "features/battle/Battles.h"
#include "gui/Root.h"
#include "player/Player.h"
#include "tables/OpeningBattle.h"

namespace battle {
namespace {

namespace wire = proto::battle;

constexpr int kLevel = 100;
constexpr float kSlowSpeed = 0.5f;
constexpr int kHitPoints = 20000;
constexpr int kFullRage = 100;
constexpr int kThunderstorm = 114;
constexpr int kStepCount = 8;
constexpr int kSurrender = 6; ///< The hero's call on the enemy to give in.
constexpr int kStars = 5;
constexpr int kPhysical = 1;
constexpr int kClass = 1;
constexpr int kByHand = 2;
constexpr int kAutomatic = 1;
// thunderstorm refers to kHero and kVictim, and demonstration places generals with these same ids.
// The two must agree, or the step would name someone who is not on the field.
constexpr std::int64_t kHero = 600001;
constexpr std::int64_t kVictim = 20001;
constexpr std::int64_t kPlayerRole = 100001;
constexpr std::int64_t kEnemyRole = 100002;

// Appends without a look at the cells already taken, so callers pass a different cell for each
// general of a side. The two sides count separately: cell 7 occurs in both.
void addGeneral(wire::BattleLineupGPB& side, int cell, std::int64_t id, int tier) {
    wire::BattleLocation& entry = *side.add_location();
    entry.set_location(cell);
    wire::BattleGeneralGPB& general = *entry.mutable_battlegeneral();
    general.set_id(id);
    general.set_pic("yushi");
    general.set_generaltype(kPhysical);
    general.set_soldiersgrade(tier);
    general.set_soldierstype(kClass);
    general.set_star(kStars);
    general.set_currhp(kHitPoints);
    general.set_maxhp(kHitPoints);
    general.set_initmp(kFullRage);
}

// Leaves the side without generals; they follow through addGeneral.
wire::BattleLineupGPB sideOf(const std::string& name, std::int64_t roleId, int state, std::int64_t cardUnit,
                             int cardTemplate) {
    wire::BattleLineupGPB side;
    side.set_name(name);
    side.set_grade(kLevel);
    side.set_roleid(roleId);
    side.set_state(state);
    wire::BattleSkillCard& card = *side.add_skillcard();
    card.set_id(cardUnit);
    card.set_cardid(cardTemplate);
    card.set_star(kStars);
    card.set_grade(5);
    card.set_usepowernum(0);
    return side;
}

wire::BattleStepGPB thunderstorm() {
    wire::BattleStepGPB step;
    step.set_attackerid(kHero);
    step.set_roleid(kPlayerRole);
    step.set_morale(kFullRage);
    step.set_iscard(false);
    step.set_behavtype(wire::normal);
    step.set_skillimg(kThunderstorm);
    step.set_isanger(true);
    step.set_armyname("");
    step.set_roundindex(1);
    wire::BattleTargetGPB& target = *step.add_target();
    target.set_generalid(kVictim);
    // The hit points left after the hit, not the loss. 26000 lies above kHitPoints, so the victim
    // still stands after all eight steps.
    target.set_soldier(26000);
    target.set_upsoldier(10);
    target.set_mp(kFullRage);
    target.add_behavtype(wire::normal);
    target.set_skillimg(0);
    return step;
}

tables::OpeningBattle demonstration() {
    tables::OpeningBattle script{.result = {"演示结束了"}};
    // A reference into script.record, like the one below, so that addGeneral fills the record
    // itself and not a copy.
    auto& one = *script.record.mutable_one() = sideOf("奥林匹斯军团", kPlayerRole, kByHand, 1001, 900001);
    auto& two = *script.record.mutable_two() = sideOf("泰坦军团", kEnemyRole, kAutomatic, 5, 500022);
    addGeneral(one, 7, kHero, 4);
    addGeneral(two, 9, kVictim, 0);
    addGeneral(two, 7, 2000111, 0);
    addGeneral(two, 8, 200011, 0);
    // Its steps name round index 1, the one a battle starts in, so they play without a round label and count as the
    // second round: after them comes the third round's dialogue, and then the end, as no steps follow.
    script.rounds.push_back({.steps = std::vector(kStepCount, tables::ScriptedStep{thunderstorm()})});
    script.roundDialogue = {{1, {}}, {2, {}}, {3, {.beginDialogue = kSurrender}}};
    return script;
}

} // namespace

TestScene::TestScene(engine::Engine& engine, Battles& battles, OnEnd onEnd)
    : Scene(engine), m_battles(battles), m_onEnd(std::move(onEnd)) {
    add<gui::Root>("newSource/battleTest.json")->get("play")->onTap([this] { dofightScene(); });
}

void TestScene::dofightScene() {
    m_battles.player.member.grade = kLevel;
    // Comes after the new level is written, so that whoever reacts to the change reads the new
    // value.
    m_battles.player.memberChanged();
    m_battles.setDefSpeed(kSlowSpeed);
    m_battles.context.sound.stopBgMusic();
    m_battles.context.sound.stopSoundEffect();
    tables::OpeningBattle script = demonstration();
    // Copied before the script is moved away, since its lines can't be relied on after the move.
    auto lines = script.result;
    m_battles.replaceOpeningBattle(std::move(script));
    // The callback owns copies of m_onEnd and the lines, so it does not need this scene to be
    // alive when the battle ends.
    m_battles.playOpeningBattle([onEnd = m_onEnd, lines = std::move(lines)] { onEnd(lines); });
}

} // namespace battle
