#pragma once

#include "features/battle/FightScene.h"
#include "support/Driver.h"

namespace battle {
class Battles;
}

namespace support {

battle::Battles& battlesOf(Driver& driver);

/// Starts a battle and waits for its scene.
engine::Ref<battle::FightScene> startBattle(Driver& driver, battle::Setup setup);

/// Has the stand-in begin a round-by-round battle between two random armies with the client, which is logged in.
battle::Setup seededBattle(Driver& driver, std::uint64_t seed);

/// Once the pre-battle screen shows: attacks and lets the battle play until its result can be left; gives the OK.
gui::Ref<gui::Widget> attackToResult(Driver& driver);
/// The same, and leaves the result by the OK button.
void attackAndLeaveResult(Driver& driver);

/// Plays as a player does until the condition holds: taps dialogues away and plays the card that a script leads to.
void playScriptUntil(Driver& driver, const std::function<bool()>& condition);

/// A battle written by hand: Athena (id 1, cell 2) and the archer (2, cell 7) with a card (11) against a minotaur
/// (3, cell 2), a skeleton (4, cell 1) and a card (12). Everyone has 1000 hit points.
class Skirmish {
public:
    static constexpr std::int64_t kPlayer = 100;
    static constexpr std::int64_t kEnemy = 200;
    enum Id { kAthena = 1, kArcher, kMinotaur, kSkeleton, kOwnCard = 11, kEnemyCard };

    Skirmish();

    /// Adds a step, whose side follows from the attacker.
    Skirmish& act(std::int64_t attacker, int skillImg, int round = 0);
    /// Adds a target to the last step.
    Skirmish& on(std::int64_t general, int change, std::vector<int> codes = {proto::battle::normal});
    /// Adds a buff to the last target.
    Skirmish& with(int buff, int rounds);
    proto::battle::BattleStepGPB& lastStep() { return *steps.mutable_step()->rbegin(); }

    /// As a battle that arrives whole and that the player wins.
    battle::Setup whole() const;

    proto::battle::BattleGPB record;
    proto::battle::STCBattleStep steps;

private:
    std::map<std::int64_t, int> m_losses;
};

} // namespace support
