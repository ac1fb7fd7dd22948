#pragma once

#include "features/battle/Battles.h"
#include "features/battle/actors/FightGeneralCard.h"
#include "features/battle/field/Field.h"
#include "features/battle/field/Signs.h"
#include "features/battle/flow/Attack.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "support/Fights.h"
#include "support/GameTest.h"
#include "tables/BuffVisual.h"
#include "tables/SkillPresentation.h"

namespace battle {

namespace code = proto::code;
namespace wire = proto::battle;
namespace presentation = tables::presentation;
using support::Skirmish;
using enum Skirmish::Id;

/// Plays battles on the real scene. No test of it may need the stall watchdog.
class BattleTest : public support::GameTest {
protected:
    void TearDown() override { EXPECT_EQ(logged("stalled"), m_expectedStalls); }

    Battles& battles() { return support::battlesOf(*this); }
    FightScene& fight() { return *battles().fightScene(); }
    engine::Ref<Actor> actor(UnitId id) { return fight().field().roster().getGeneralCardByID(id); }
    FightGeneralCard& general(UnitId id) { return *actor(id).as<FightGeneralCard>(); }
    int sent(int messageCode) { return socket().sent().count(messageCode); }

    long logged(std::string_view fragment) const {
        return std::ranges::count_if(logLines(),
                                     [&](const std::string& line) { return line.find(fragment) != line.npos; });
    }

    void start(battle::Setup setup) {
        m_outcomes.clear();
        setup.onFinish = [this](bool won) { m_outcomes.push_back(won); };
        support::startBattle(*this, std::move(setup));
    }

    /// A battle that ends without waiting for its award, as one that ends into `playToTheEnd`.
    void startAwarded(battle::Setup setup) {
        start(std::move(setup));
        battles().award.curBattleAward.emplace();
    }

    /// With an empty award, so that the end does not wait.
    void playToTheEnd(double limitSeconds = 60) {
        battles().award.curBattleAward.emplace();
        waitUntil([this] { return !m_outcomes.empty(); }, limitSeconds);
    }

    void play(const Skirmish& skirmish) {
        launchOnEmptyScene();
        start(skirmish.whole());
        playToTheEnd();
    }

    /// A round-by-round battle whose server says only what the test pushes; returns at the first ready message.
    void startUnanswered() {
        logIn({.level = 30});
        for (const int request : {code::BATTLE_READY, code::BATTLE_USE_CARD, code::BATTLE_GET_RESULT}) {
            socket().ignore(request);
        }
        start({.record = Skirmish().record});
        waitUntil([this] { return sent(code::BATTLE_READY) == 1; });
    }

    /// Pushes the steps of a round and waits until the client is ready for the next.
    void playRound(const Skirmish& round) {
        const int before = sent(code::BATTLE_READY);
        socket().push(code::BATTLE_BATTLE_STEP, round.steps);
        waitUntil([&] { return sent(code::BATTLE_READY) > before; });
    }

    /// How far any two numbers on screen, each with its pictures, run into each other.
    /// The numbers on screen with their pictures.
    std::vector<engine::Rect> numbersShown() {
        std::vector<engine::Rect> numbers;
        for (const auto& sign : fight().field().overlay().children()) {
            if (sign->shownText().empty() || sign->opacity() == 0) continue;
            engine::Rect box = sign->worldBounds();
            for (const auto& picture : sign->children()) box = box.united(picture->worldBounds());
            numbers.push_back(box);
        }
        return numbers;
    }

    float worstOverlap() {
        const std::vector<engine::Rect> numbers = numbersShown();
        float worst = 0;
        for (std::size_t one = 0; one < numbers.size(); ++one) {
            for (std::size_t other = one + 1; other < numbers.size(); ++other) {
                const engine::Rect shared = numbers[one].intersection(numbers[other]);
                worst = std::max(worst, std::min(shared.width, shared.height));
            }
        }
        return worst;
    }

    std::vector<bool> m_outcomes;
    int m_expectedStalls = 0;
};

} // namespace battle
