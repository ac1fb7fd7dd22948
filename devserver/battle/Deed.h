#pragma once

#include "devserver/battle/Targeting.h"

namespace devserver {

/// One use of a skill: changes those it touches and writes down what the client must show.
class Deed {
public:
    static constexpr int kFullRage = 100;

    /// A card has no actor.
    Deed(const Skill& skill, Fighter* actor, base::Random& random) : m_skill(skill), m_actor(actor), m_random(random) {}

    void performOn(const Targets& targets);
    /// Adds everyone touched, as they stand now.
    void describe(proto::battle::BattleStepGPB& step) const;

private:
    struct Outcome {
        Fighter* fighter;
        int hpBefore;
        std::vector<int> behaviours;
    };

    Outcome& touch(Fighter& fighter);
    void performOn(Fighter& target);
    void strike(Fighter& target, Outcome& outcome);
    double damageTo(const Fighter& target) const;
    void putBuffs(Fighter& target, int percent, double hit);
    void hurtActor(double damage, bool isRebound);
    double power() const;

    const Skill& m_skill;
    Fighter* m_actor;
    base::Random& m_random;
    std::deque<Outcome> m_outcomes;
    double m_rebounded = 0;
};

} // namespace devserver
