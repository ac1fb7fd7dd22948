/*
 * Carries one move from the walk to its outcome. advanceEff plays the walk, whose end leads
 * through a possible talk to showCard, which offers a detour or reveals a card. A tap on the card
 * sends a request; turnCardOver then opens it and its award popup, while cardSettled ends the move
 * after a fight or a skip. removeCard clears what is left before a new walk or popup begins.
 */
#include "engine/Actions.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particles/Particles.h"
#include "features/campaign/PveDialogue.h"
#include "features/campaign/stage/EventCard.h"
#include "features/campaign/stage/Prompts.h"
#include "features/campaign/stage/PvePoints.h"
#include "features/campaign/stage/StageTags.h"
#include "features/campaign/stage/StageTalk.h"
#include "features/city/levelup/LevelUps.h"
#include "protocol/transcode.pb.h"
#include "tables/AnimationPaths.h"
#include "tables/Backdrop.h"
#include "tables/ExplorationEvent.h"
#include "tables/FigureFixes.h"
#include "tables/MusicConfig.h"
#include "widgets/Effects.h"
#include "widgets/Figures.h"

namespace campaign {
namespace {

namespace act = engine::act;
namespace code = proto::code;
using namespace proto::pve;
using tables::TalkMoment;

constexpr float kBossEffectScale = 2.5f;
constexpr int kStagesPerBoss = 3;

/// Eight strides that end where they began.
engine::Action walking(float sway, float lift) {
    // With sway 4 and lift 10 the picture goes to (4, 10), (8, 0), (4, 10) and back to (0, 0),
    // twice over: eight moves of 0.2 s, 1.6 s in all.
    const auto stride = [](float x, float y) { return act::moveBy(0.2f, {x, y}); };
    return act::repeat(
        act::sequence(stride(sway, lift), stride(sway, -lift), stride(-sway, lift), stride(-sway, -lift)), 2);
}

void preloadArmature(core::Context& context, const PveCard& card) {
    const tables::EventCard* row = context.tables.pveEventInfo().find(card.subType());
    if (card.isMonster()) widgets::preloadFigure(context, tables::rolePath(tables::FigureFixes::baseName(card.pic)));
    if (card.isTreasure() && row && !row->npcEff.empty())
        context.engine.service<engine::ArmatureCache>().load(tables::effectPath(row->npcEff));
}

} // namespace

void PvePoints::advanceEff() {
    removeCard();
    if (const auto& card = m_progress.curPve) {
        preloadArmature(m_context, *card);
        if (card->type == ELITEMONSTER) m_context.toasts.create("你遇到了精英怪");
        // With curStasge at 6 the arrival plays and at 7 it does not; on a hidden stage it plays
        // for any boss.
        if (card->type == BOSSWAR && (m_progress.isHidden() || m_progress.info.curStasge % kStagesPerBoss == 0)) {
            const auto arrival = widgets::createEffect(m_context, "bosslaixi");
            if (arrival) arrival->setScale(kBossEffectScale);
            get(tag::kCardHolder)->addChild(arrival, 1);
        }
    }
    // Off the furthest stage this holds back the next-page hint in flushAll.
    if (!m_progress.isFurthest()) m_progress.curprogressBool = false;
    m_drops.setOpen(false);
    m_context.sound.playSoundEffect(m_context.tables.musicEffecConfig().MoveOn);
    // The particles live in the card holder, so stopWalking takes them away together with the
    // arrival effect.
    for (const std::string& file : m_progress.backdrop().plists) get(tag::kCardHolder)->add<engine::Particles>(file);
    setStep(Step::Walking);
    get(tag::kSecondBackdrop)->run(walking(2, 4));
    get(tag::kBackdrop)->run(act::sequence(walking(4, 10), act::call([this] {
                                               stopWalking();
                                               showGuideTalk(TalkMoment::AfterAdvancing, [this] { showCard(); });
                                           })));
    m_strip.shift();
}

void PvePoints::stopWalking() {
    get(tag::kCardHolder)->removeAllChildren();
    for (const gui::Tag backdrop : {tag::kBackdrop, tag::kSecondBackdrop}) {
        get(backdrop)->stopAllActions();
        get(backdrop)->setPosition({});
    }
}

void PvePoints::showCard() {
    const auto& card = m_progress.curPve;
    if (!card || card->isDetour()) {
        // A detour found by a walk keeps the extras hidden. One met on entering the screen, with
        // the step still Idle, leaves them shown.
        setStep(card && m_step == Step::Walking ? Step::Offering : Step::Idle);
        m_strip.showLight(false);
        if (card) offerDetour(m_progress, card->type);
        return;
    }
    // The card is stored before the step changes, because setStep leads to maySkip, which looks at
    // it.
    m_card = get(tag::kCardHolder)->add<EventCard>(m_context, *card);
    setStep(Step::Revealing);
    m_card->showCardEff(
        [this] {
            // Skip may already be on offer during the reveal. If the card is settled that way
            // first, the step is Idle and a late reveal must not bring back the controls of a
            // waiting card.
            if (m_step != Step::Revealing) return;
            setStep(Step::CardWaits);
            m_strip.showLight(true);
            m_context.guide.continueGuide();
        },
        [this] { tapCard(); });
}

void PvePoints::tapCard() {
    engine().input().blockTouches(1);
    if (!m_progress.curPve) return;
    if (m_progress.curPve->isMonster()) return m_progress.ask<CTSBattleInfo>(code::PVE_BATTLE_INFO);
    m_progress.ask<CTSTurnover>(code::PVE_TURNOVER);
}

/// Also ends whatever was leading up to a card.
void PvePoints::removeCard() {
    stopWalking();
    m_card = {};
    m_talk.remove();
    m_strip.showLight(false);
}

void PvePoints::cardSettled() {
    removeCard();
    // Set directly, since flushAll refreshes the controls anyway.
    m_step = Step::Idle;
    flushAll();
}

void PvePoints::turnCardOver() {
    // The number is read while the card is still there, as showCardEvent drops it. Without a card
    // the popup is that of an encounter and opens at once.
    const int eventId = m_card ? m_card->card().subType() : tables::ExplorationEvent::kEncounter;
    setStep(Step::Opening);
    if (!m_card) return showCardEvent(eventId);
    m_card->open([this, eventId] { showCardEvent(eventId); });
}

void PvePoints::showCardEvent(int eventId) {
    removeCard();
    setStep(Step::Idle);
    m_pvetips.remove();
    // A missing award becomes an empty one. It is applied when the popup closes, ahead of the
    // refresh and the level-up view, so that both work from the new state.
    const auto award = m_progress.eventAward.value_or(proto::award::AwardEntryGPB());
    m_pvetips = parent()->add<PveDialogue>(m_context, eventId, award, [this] {
        m_progress.applyEventAward();
        flushAll();
        m_neighbours.levelUps.showFunOpenView();
    });
}

void PvePoints::showGuideTalk(TalkMoment moment, std::function<void()> onEnd) {
    const player::PveInfo& info = m_progress.info;
    const auto steps = m_context.tables.talkConfig().script(info.pveID, info.star, moment);
    // A talk after winning is due on any stage, the others only on the furthest one while it is
    // not passed. When nothing is said, onEnd still has to run, or a walk would never reach its
    // card.
    const bool isDue = moment == TalkMoment::AfterWinning || (m_progress.isFurthest() && !info.isPass);
    if (isDue && !steps.empty()) {
        m_talk = parent()->add<StageTalk>(m_context, std::vector(steps.begin(), steps.end()), std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

} // namespace campaign
