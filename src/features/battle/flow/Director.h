#pragma once

#include "features/battle/flow/StepMachine.h"

namespace battle {

/// Leads a battle from the entrance of its generals to its end. The kinds of battle differ in where the steps come
/// from and in what follows the last.
class Director {
public:
    explicit Director(const Fight& fight) : m_fight(fight), m_machine(fight) {}
    Director(const Director&) = delete;
    virtual ~Director() = default;

    /// The generals take the field, the hands are dealt, and the battle begins.
    void initGeneralCard();
    /// The scene is leaving.
    virtual void leave() {}

    const StepMachine& machine() const { return m_machine; }

protected:
    /// The dialogue before the hands are dealt; 0 for none.
    virtual int openingDialogue() const;
    virtual void begin() = 0;
    /// 0 goes on at once.
    void talk(int dialogueId, Done done);

    Fight m_fight;
    StepMachine m_machine;
};

} // namespace battle
