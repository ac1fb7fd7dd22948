/*
 * Runs one chance to play a card, opened by the clock, by a tutorial lesson that takes the clock's
 * place, or by a scripted step. Touches on the hand go through the drag helper, which calls back
 * into play() once a card is dropped or double tapped. A timed offer ends with a card, a pass or,
 * under auto play, a ready signal sent to the host, while a scripted one ends by running its
 * stored callback. Closing goes through hideClock(), which does nothing while that callback is
 * set.
 */
#include "features/battle/hud/CardOffer.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/hud/HudTags.h"
#include "features/battle/hud/SpeechBubble.h"
#include "features/battle/model/Lessons.h"
#include "gui/Gui.h"
#include "tables/BattleDialogue.h"
#include "tables/Table.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr float kFingerBelowPicture = 40;
/// Outwards from the speaker, away from the middle of the field.
constexpr float kNoteOutwards = 50;

/// A fallen general still holds his cell.
std::optional<int> firstEnemyCell(const Roster& roster) {
    for (int location = 1; location <= kCellsPerCamp; ++location) {
        if (roster.getGeneralCard(Camp::Right, location)) return cell::number(Camp::Right, location);
    }
    return std::nullopt;
}

/// The guide layer takes its z before the marks, the clock and the arrow come, since setting a node's z puts it over
/// those that already have that z.
gui::Ref<engine::Node> addGuideLayer(engine::Node& hud) {
    const auto layer = hud.add<engine::Node>();
    layer->setZ(hud::kGuideLayer);
    return layer;
}

} // namespace

// The callbacks given to the drag and the skip button capture this, so the offer has to stay at
// its address while they can be called.
CardOffer::CardOffer(engine::Node& hud, const HudHost& host, Hand& hand)
    : m_hud(hud),
      m_host(host),
      m_hand(hand),
      m_guideLayer(addGuideLayer(hud)),
      m_hints(hud, host.roster),
      m_clock(hud),
      m_drag(hud, host, m_hints, [this](FightSkillCard& card, std::optional<int> cell) { play(card, cell); }) {
    m_clock.skipButton().onClick([this] { pass(); });
}

void CardOffer::listenToHand() {
    for (const Hand::Card& card : m_hand.cards()) {
        card->onTouch([this, card](gui::Phase phase, const gui::Sender&) {
            // Asked anew at every touch. While the clock stands still, only the card that the
            // guide points at can be played.
            m_drag.onSelectSkill(*card, phase, m_clock.isRunning() || m_guideCardId == card->id());
        });
    }
}

void CardOffer::showClock() {
    // A lesson that finds its card leaves the clock unstarted, so the player has no time limit
    // while being led.
    if (!leadInTutorial()) m_clock.start();
}

void CardOffer::hideClock() {
    if (m_onScriptedPlay) return;
    m_clock.hide();
    m_drag.cancel();
    m_hand.offer({});
    m_guideCardId.reset();
    m_guideLayer->removeAllChildren();
}

void CardOffer::showSkillCardGuide(const Step& step, Done done) {
    const Hand::Card card = m_hand.find(step.attackerId);
    // Without the card the play could not be made, so the script goes on at once.
    if (!card) return done();
    m_onScriptedPlay = std::move(done);
    card->setUseState(true);
    // The script's finger leads to the middle of the side that the card acts on.
    showSkillGuild(*card, std::nullopt, step.guideNote, true);
}

void CardOffer::timekeeping(float seconds) {
    m_drag.advance(seconds);
    if (!m_clock.isRunning()) return;
    // Looked at on every frame of a running clock, so switching to auto play in mid-count closes
    // the offer.
    if (m_host.preferences.isAuto) {
        hideClock();
        return m_host.sendReady();
    }
    m_clock.advance(seconds);
    if (m_clock.hasRunOut()) pass();
}

bool CardOffer::leadInTutorial() {
    const Lesson* lesson = lessonOf(m_host.context.guide);
    if (!lesson) return false;
    for (const Hand::Card& card : m_hand.cards()) {
        // A copy that cannot be played is passed over, so a later playable one can still be led.
        if (card->rules().id != lesson->cardId || !card->isPlayable()) continue;
        // An enemy at location 3 gives cell 9 + 3 = 12. With no enemy the cell is empty and the
        // finger goes to the middle of the side.
        showSkillGuild(*card, lesson->aimsAtEnemy ? firstEnemyCell(m_host.roster) : 1, lesson->talkId, false);
        return true;
    }
    return false;
}

void CardOffer::showSkillGuild(const FightSkillCard& card, std::optional<int> cell, int talkId, bool isScripted) {
    m_guideCardId = card.id();
    m_guideLayer->removeAllChildren();

    using Side = tables::SkillCard::Side;
    const Side side = card.rules().hurtType == Side::Opposing ? Side::Opposing : Side::Own;
    // From a little below the card's picture.
    const engine::Vec2 from = m_hud.toLocal(card.picture().toWorld()) - engine::Vec2{0, kFingerBelowPicture};
    const engine::Vec2 to = cell ? cell::position(*cell) : TargetHints::areaOf(side).center();
    const auto finger = gui::styled(m_hud.engine(), "hud.finger");
    finger->setName(hud::kFinger);
    finger->setPosition(from);
    // One round takes 2 seconds: 1.5 to travel, 0.2 to fade out, 0.1 to return unseen and 0.2 to
    // fade in.
    finger->run(act::forever(
        act::sequence(act::moveTo(1.5f, to), act::fadeOut(0.2f), act::moveTo(0.1f, from), act::fadeIn(0.2f))));
    m_guideLayer->addChild(finger);
    // The words leave in sight where the card goes; the finger passes beneath them.
    showGuideNote(talkId, engine::Rect::around(to, {kCellPitch, kCellPitch}), isScripted);
}

void CardOffer::showGuideNote(int talkId, const engine::Rect& target, bool isScripted) {
    const tables::BattleDialogue* line = m_host.context.tables.fightDialogueDataInfo().find(talkId);
    const auto speaker = line ? getGuideSpeaker(m_host.roster, *line, isScripted) : gui::Ref<Actor>{};
    // An unknown line or an absent speaker costs only the words; the finger still leads.
    if (!speaker) return;
    const Camp camp = speaker->data().camp;
    const engine::Vec2 beside =
        getCardPos(camp, speaker->data().location) - engine::Vec2{kNoteOutwards * sign(camp), 0};
    addSpeechBubble(*m_guideLayer, line->msg, m_host.roster, *speaker, beside, {&target, 1});
}

void CardOffer::play(FightSkillCard& card, std::optional<int> cell) {
    // Taken out first, since hideClock() would otherwise leave the offer open. The member is also
    // empty when the callback runs, so that callback may start another scripted play.
    const auto onScriptedPlay = std::exchange(m_onScriptedPlay, {});
    hideClock();
    if (onScriptedPlay) return onScriptedPlay();
    m_host.sendUseCard(card.id(), cell);
}

void CardOffer::pass() {
    // Keeps a press that comes after the offer has closed from sending a second answer.
    if (!m_clock.isRunning()) return;
    hideClock();
    m_host.sendPass();
}

} // namespace battle
