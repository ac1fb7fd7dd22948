/*
 * Brings both camps onto the field and chains what comes before the fight: the entrances, the
 * opening dialogue, the deal of the hands and then the subclass's `begin`.
 */
#include "features/battle/flow/Director.h"

#include "features/battle/field/Field.h"
#include "features/battle/flow/StageDialogues.h"
#include "features/battle/hud/Hud.h"

namespace battle {

void Director::initGeneralCard() {
    for (const Side* side : {&m_fight.state.left, &m_fight.state.right}) {
        for (const auto& [cell, unit] : side->campList) m_fight.field.place(unit);
    }
    const auto deal = [this] { m_fight.hud.initSkillList([this] { begin(); }); };
    const auto& actors = m_fight.field.roster().all();
    // One more than there are actors, so that an empty field begins too.
    const Done beginStep = afterAll(actors.size() + 1, [this, deal] { talk(openingDialogue(), deal); });
    for (const auto& actor : actors) actor->playEntrance(beginStep);
    beginStep();
}

int Director::openingDialogue() const {
    return beginTalk(m_fight).value_or(0);
}

void Director::talk(int dialogueId, Done done) {
    // With 0, `done` runs inside this call, so a caller must have finished its own work before it
    // calls.
    dialogueId == 0 ? done() : m_fight.hud.showDialogue(dialogueId, std::move(done));
}

} // namespace battle
