/*
 * Gets battles onto the screen and plays them to their end. A battle comes from the server with
 * random armies (`seededBattle`), or is written step by step with `Skirmish`, whose calls chain:
 * `act` opens a step, `on` adds a target to it and `with` adds a buff to that target.
 * `startBattle` shows such a setup, while `attackToResult` starts from the pre-battle screen
 * instead.
 */
#include "support/Fights.h"

#include "devserver/Features.h"
#include "features/battle/Battles.h"
#include "features/battle/hud/Hud.h"
#include "features/prebattle/Tags.h"
#include "features/prebattle/result/BattleResult.h"
#include "support/Engagements.h"
#include "support/HandCards.h"
#include "support/loopback/RandomArmy.h"

namespace support {
namespace {

namespace wire = proto::battle;

// Both the starting strength of each fighter in a `Skirmish` and the ceiling for the losses in
// `on`.
constexpr int kHitPoints = 1000;

void place(wire::BattleLineupGPB& side, std::int64_t id, const char* pic, int cell) {
    wire::BattleLocation& entry = *side.add_location();
    entry.set_location(cell);
    wire::BattleGeneralGPB& general = *entry.mutable_battlegeneral();
    general.set_id(id);
    general.set_pic(pic);
    general.set_soldiersgrade(4);
    general.set_maxhp(kHitPoints);
    general.set_currhp(kHitPoints);
}

wire::BattleLineupGPB sideOf(const char* name, std::int64_t roleId, std::int64_t cardId) {
    wire::BattleLineupGPB side;
    side.set_name(name);
    side.set_roleid(roleId);
    side.set_powervalue(5);
    wire::BattleSkillCard& card = *side.add_skillcard();
    card.set_id(cardId);
    card.set_cardid(501);
    card.set_grade(1);
    card.set_usepowernum(2);
    return side;
}

engine::Ref<engine::Node> playableCard(Driver& driver) {
    return findHandCard(*driver.scene(), &battle::FightSkillCard::isPlayable);
}

} // namespace

battle::Battles& battlesOf(Driver& driver) {
    return driver.game().feature<battle::Battles>();
}

engine::Ref<battle::FightScene> startBattle(Driver& driver, battle::Setup setup) {
    battle::Battles& battles = battlesOf(driver);
    battles.start(std::move(setup));
    driver.frames();
    // The fight scene need not exist right after `start`, so frames run until it does.
    driver.waitUntil([&] { return static_cast<bool>(battles.fightScene()); });
    return battles.fightScene();
}

battle::Setup seededBattle(Driver& driver, std::uint64_t seed) {
    base::Random random(seed);
    // Both armies draw from one generator, so their order matters: swapping the two calls would
    // give other armies for the same seed.
    auto player = randomArmy(driver.tables(), random, Skirmish::kPlayer);
    auto enemy = randomArmy(driver.tables(), random, Skirmish::kEnemy);
    auto& battles = driver.server().features().battles;
    return {.record = battles.begin(driver.socket().session(), std::move(player), std::move(enemy))};
}

void playScriptUntil(Driver& driver, const std::function<bool()>& condition) {
    constexpr int kMostTurns = 6000;
    for (int turn = 0; !condition(); ++turn) {
        if (turn == kMostTurns) throw base::Failure("the scripted battle does not get there");
        // Fetched anew each turn, since there may be no fight scene yet, or none any more.
        const auto scene = battlesOf(driver).fightScene();
        if (scene && scene->hud().isDialogueOpen()) {
            driver.wait(0.4);
            driver.tapAt(driver.engine().screenSize().center());
        } else if (const auto card = scene ? playableCard(driver) : nullptr) {
            // Taken once before the first tap, so both taps land on the same point even if the
            // card moves in between.
            const engine::Vec2 grip = card->shownBounds().center();
            driver.tapAt(grip);
            driver.tapAt(grip);
        }
        driver.frames(2);
    }
}

Skirmish::Skirmish() {
    // `one` and `two` refer to the lineups inside `record`, so the fighters placed below end up in
    // it.
    auto& one = *record.mutable_one() = sideOf("宙斯之子", kPlayer, kOwnCard);
    auto& two = *record.mutable_two() = sideOf("冥界军团", kEnemy, kEnemyCard);
    place(one, kAthena, "yadianna", 2);
    place(one, kArcher, "houyi", 7);
    place(two, kMinotaur, "niutouguai", 2);
    place(two, kSkeleton, "kulou", 1);
}

Skirmish& Skirmish::act(std::int64_t attacker, int skillImg, int round) {
    wire::BattleStepGPB& step = *steps.add_step();
    step.set_attackerid(attacker);
    step.set_iscard(attacker == kOwnCard || attacker == kEnemyCard);
    // The side follows from the id: fighters up to `kArcher` and `kOwnCard` belong to the player,
    // the rest to the enemy. The ids must keep that order.
    step.set_roleid(attacker <= kArcher || attacker == kOwnCard ? kPlayer : kEnemy);
    step.set_skillimg(skillImg);
    step.set_roundindex(round);
    return *this;
}

Skirmish& Skirmish::on(std::int64_t general, int change, std::vector<int> codes) {
    wire::BattleTargetGPB& target = *lastStep().add_target();
    int& loss = m_losses[general];
    // A positive change is a loss and a negative one heals. Out of 1000, a change of 300 leaves
    // 700, and then -500 brings the loss back to 0 and the strength to 1000. The target still
    // carries the unclamped change.
    loss = std::clamp(loss + change, 0, kHitPoints);
    target.set_generalid(general);
    target.set_upsoldier(change);
    target.set_soldier(kHitPoints - loss);
    target.mutable_behavtype()->Add(codes.begin(), codes.end());
    return *this;
}

Skirmish& Skirmish::with(int buff, int rounds) {
    // Goes to the target added last, so the current step needs an `on` before it.
    wire::BattleBuffGPB& entry = *lastStep().mutable_target()->rbegin()->add_buff();
    entry.set_effectid(buff);
    entry.set_round(rounds);
    return *this;
}

battle::Setup Skirmish::whole() const {
    battle::Setup setup{.kind = battle::Kind::Pvp, .record = record, .steps = steps};
    // The result is set on the copy, so the skirmish can be extended and taken again.
    setup.steps.set_result(kPlayer);
    return setup;
}

gui::Ref<gui::Widget> attackToResult(Driver& driver) {
    driver.waitFor(prebattle::tag::kAttack);
    driver.wait(0.5);
    driver.tap(prebattle::tag::kAttack);
    const prebattle::Prebattle& frame = prebattleOf(driver);
    // A whole battle may play here, hence the limit of 240 s. The result can appear before its
    // button takes touches, so that is awaited separately.
    driver.waitUntil([&] { return bool(frame.battleResult()); }, 240);
    const auto ok = frame.battleResult()->get(prebattle::BattleResult::kOk);
    driver.waitUntil([&] { return driver.canTap(ok); }, 6);
    return ok;
}

void attackAndLeaveResult(Driver& driver) {
    driver.tapNode(attackToResult(driver));
}

} // namespace support
