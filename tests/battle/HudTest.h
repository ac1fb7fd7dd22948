#pragma once

#include <fmt/format.h>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "features/battle/hud/Cell.h"
#include "features/battle/hud/Hud.h"
#include "features/battle/hud/HudTags.h"
#include "player/Player.h"
#include "support/GameTest.h"
#include "support/HandCards.h"

namespace battle {

/// Stands on a cell and does nothing.
class Dummy : public Actor {
public:
    Dummy(engine::Engine& engine, Unit unit) : Actor(engine, std::move(unit)) {}

    // Death follows from hit points alone, so a unit placed with currHP 0 is dead from the start.
    bool isDead() const override { return hp() == 0; }
    // Throwing makes a test fail loudly if the code under test asks for a figure.
    engine::Armature& figure() const override { throw std::logic_error("a dummy has no figure"); }
    engine::Rect figureBounds() const override { return worldBounds(); }
    engine::Vec2 speechPoint() const override { return getCardPos(data().camp, data().location); }
    void setSpeaking(bool speaking) override { isSpeaking = speaking; }
    engine::Vec2 spot(Spot) const override { return {}; }
    engine::Vec2 hurtPoint(engine::Vec2) const override { return {}; }
    // The callback is dropped here and in hartEvent, so whatever waits for it would wait for good.
    void playEntrance(Done) override {}
    void beginAtk(bool, std::optional<int>) override {}
    void hartEvent(const Target&, const Blow&, Done) override {}

    bool isSpeaking = false;
};

/// The HUD by itself over a field of dummies. `answers` lists what it has told its battle.
class HudTest : public support::GameTest {
protected:
    static constexpr UnitId kBolt = 1;   ///< On a living enemy; costs 2.
    static constexpr UnitId kFire = 2;   ///< On the enemy's side; costs 3.
    static constexpr UnitId kSummon = 3; ///< On an empty cell of the player's; costs 4.
    static constexpr UnitId kEnemyCard = 11;
    static constexpr UnitId kAthena = 600001;
    static constexpr UnitId kHades = 20005;

    HudTest() {
        launchOnEmptyScene();
        player().member.grade = 7;
        preferences.isAuto = false;
        state.defSpeed = state.nowSpeed = 1.6f;
        state.left = {.name = "宙斯之子",
                      .skillCardData = {card(kBolt, 501, 2), card(kFire, 507, 3), card(kSummon, 508, 4)}};
        state.right = {.name = "冥界军团", .skillCardData = {card(kEnemyCard, 507, 3), card(12, 506, 1)}};
        // Four pays for any one of the player's cards, at 2, 3 or 4, but not for two, since the
        // cheapest pair costs 5.
        state.left.energy.value = state.right.energy.value = 4;
        athena = place({.id = kAthena, .camp = Camp::Left, .location = 2, .pic = "yadianna", .currHP = 1});
        place({.id = 21, .camp = Camp::Right, .location = 1, .currHP = 0});
        hades = place({.id = kHades, .camp = Camp::Right, .location = 5, .currHP = 1});
    }
    // This body runs before the members are destroyed, so the HUD leaves the scene while the
    // state, preferences and roster it was given still exist.
    ~HudTest() override { hud.remove(); }

    static HandCard card(UnitId id, int cardId, int cost) {
        return {.id = id, .cardId = cardId, .grade = 1, .usePowerNum = cost};
    }

    // The scene and the roster get the same actor, so a change to the returned one is seen through
    // both.
    engine::Ref<Dummy> place(Unit unit) {
        const auto dummy = scene()->add<Dummy>(std::move(unit));
        roster.add(dummy);
        return dummy;
    }

    Done tell(std::string answer) {
        // The text is captured by value, because the callback may run long after tell() has
        // returned.
        return [this, answer] { answers.push_back(answer); };
    }

    void open() {
        const auto play = [this](UnitId id, std::optional<int> cell) {
            // A card played without a cell is written as cell 0, such as "card 2 on 0".
            answers.push_back(fmt::format("card {} on {}", id, cell.value_or(0)));
        };
        // Tests call open() again after changing the state, and the former HUD must not stay
        // beside the new one. On the first call the reference is still empty.
        hud.remove();
        hud = scene()->add<Hud>(
            HudHost{context(), player(), preferences, state, roster, tell("ready"), tell("pass"), play, tell("quit")});
        frames();
    }

    void deal() {
        open();
        hud->initSkillList([] {});
        wait(2);
    }

    void offerAll() {
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(hud->offerCards({kBolt, kFire, kSummon}));
        hud->showClock();
        frames();
    }

    engine::Ref<FightSkillCard> held(UnitId id) {
        return support::findHandCard(*hud, [id](const FightSkillCard& card) { return card.id() == id; });
    }

    // Converting through the HUD keeps the position right at other screen widths.
    engine::Vec2 onScreen(int cell) { return hud->toWorld(cell::position(cell)); }
    void dragTo(UnitId id, int cell) { drag(centreOf(held(id)), onScreen(cell)); }
    // The finger stays down afterwards, so the test has to lift it itself.
    void hold(const NodeRef& node) {
        engine().input().touchDown(centreOf(node));
        frames(2);
    }

    Preferences preferences;
    BattleState state;
    Roster roster;
    engine::Ref<Hud> hud;
    engine::Ref<Dummy> athena;
    engine::Ref<Dummy> hades;
    std::vector<std::string> answers;
};

} // namespace battle
