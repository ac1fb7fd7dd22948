/*
 * Finds the dialogue that belongs to the present campaign battle, before the hands are dealt or
 * before a step. Both lookups compare the player's campaign record with the battle's own progress
 * and return nothing when no dialogue applies.
 */
#include "features/battle/flow/StageDialogues.h"

#include "core/Context.h"
#include "features/battle/Battles.h"
#include "features/battle/field/Field.h"
#include "player/Player.h"
#include "tables/DialogueTriggers.h"
#include "tables/Table.h"

namespace battle {
namespace {

/// The general's figure, or the template of the player's card.
std::string attackerName(const Fight& fight, const Step& step) {
    // Actors on the field come first, then the left side's cards. An id found in neither gives an
    // empty name.
    if (const auto actor = fight.field.roster().getGeneralCardByID(step.attackerId)) return actor->data().pic;
    const HandCard* card = fight.state.left.findCard(step.attackerId);
    return card ? std::to_string(card->cardId) : std::string();
}

} // namespace

std::optional<int> beginTalk(const Fight& fight) {
    const player::PveInfo& campaign = fight.battles.player.pveInfo;
    if (campaign.pveID != campaign.maxPveId) return {};
    for (const auto& trigger : fight.context.tables.pveDialogueConfDataInfo()) {
        // The first matching trigger wins, so the order of the table counts.
        if (trigger.pveId == campaign.pveID && trigger.progress == fight.battles.curpro) return trigger.dialogue;
    }
    return {};
}

std::optional<int> getOkDialogueConditions(const Fight& fight, const Step& step) {
    const player::PveInfo& campaign = fight.battles.player.pveInfo;
    if (fight.state.kind != Kind::Pve || fight.state.isBeginFight) return {};
    // Stricter than `beginTalk`: the battle must also be the one the player has progressed to.
    // With a recorded progress of 3, battle 2 of the same stage shows nothing.
    if (campaign.pveID != campaign.maxPveId || campaign.progress != fight.battles.curpro) return {};
    const tables::StepCue cue{.isNpc = step.camp != Camp::Left,
                              .isAnger = step.isAnger,
                              .isSkill = step.isCard,
                              .roleatkNamePic = attackerName(fight, step)};
    return fight.context.tables.fightDialogueConditionsConfig().dialogueFor(campaign.pveID, campaign.progress, cue);
}

} // namespace battle
