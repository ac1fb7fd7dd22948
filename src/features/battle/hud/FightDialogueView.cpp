/*
 * Plays a chain of dialogue lines linked by their next ids, one bubble at a time. A tap or the
 * bubble's own timer leads to timeOut(), which ends the line and searches on for the next one that
 * has a speaker. When none is left, the view closes and the callback runs.
 */
#include "features/battle/hud/FightDialogueView.h"

#include <set>

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/hud/HudTags.h"
#include "features/battle/hud/SpeechBubble.h"
#include "gui/Gui.h"
#include "tables/BattleDialogue.h"
#include "tables/Table.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr float kFade = 0.3f;
constexpr const char* kInvitation = "invitation";

} // namespace

void FightDialogueView::create(int lineId, Done callback, float time) {
    // Quiets the speaker of a chain that is being replaced; that chain's callback is dropped
    // without running.
    endLine();
    m_root.remove();
    m_callback = std::move(callback);
    m_time = time;
    m_root = gui::loadInto(m_hud, "battle/dialogue.json");
    m_root->setZ(hud::kDialogueLayer);
    m_root->onTap([this] { timeOut(); });

    const auto invitation = m_root->get(kInvitation);
    invitation->setVisible(m_host.state.isBeginFight);
    invitation->run(act::forever(act::sequence(act::fadeTo(0.5f, 255), act::fadeTo(0.5f, 100))));
    showDialogue(lineId);
}

void FightDialogueView::showDialogue(int lineId) {
    const auto& lines = m_host.context.tables.fightDialogueDataInfo();
    // Ends the search when lines without a speaker link back to one another in a ring.
    std::set<int> skipped;
    for (const auto* line = lines.find(lineId); line && skipped.insert(line->id).second;
         line = lines.find(line->nextId)) {
        m_speaker = getTalkCard(m_host.roster, *line);
        if (m_speaker) return say(*line);
    }
    m_root.remove();
    // The root is gone and the member empty before the call, so the callback may open a new chain
    // through create().
    if (const auto callback = std::exchange(m_callback, {})) callback();
}

void FightDialogueView::say(const tables::BattleDialogue& line) {
    m_nextId = line.nextId;
    m_bubble = addSpeechBubble(*m_root, line.msg, m_host.roster, *m_speaker, m_speaker->speechPoint());
    m_speaker->setSpeaking(true);

    m_bubble->setOpacity(0);
    m_bubble->setScale(0.7f);
    m_bubble->run(act::parallel(act::fadeIn(kFade), act::eased(act::scaleTo(kFade, 1), engine::ease::backOut())));
    const bool waitsForTap = line.isAuto;
    // A line with `isAuto` set gets no timer and stays until it is tapped.
    if (waitsForTap) return;
    m_bubble->run(act::sequence(act::delay(kFade + m_time), act::fadeOut(kFade), act::call([this] { timeOut(); })));
}

void FightDialogueView::timeOut() {
    endLine();
    showDialogue(m_nextId);
}

void FightDialogueView::endLine() {
    m_bubble.remove();
    if (const auto speaker = std::exchange(m_speaker, {})) speaker->setSpeaking(false);
}

} // namespace battle
