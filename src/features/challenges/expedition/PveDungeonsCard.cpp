/*
 * Shows what waits at the expedition's current step, either a chest or an enemy, and follows a tap
 * on it. showCard puts a hidden card into the slot, and the reveal effect's frame and end events
 * then show it and let it be tapped. A tap on an enemy asks for its details; a tap on a chest asks
 * for its award, which openChest and showAward present before showCard runs again. The steps share
 * m_card, m_playEff and m_isChest, and callbacks test m_card because it may have been cleared
 * while an effect played.
 */
#include "core/Context.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "features/campaign/PveDialogue.h"
#include "features/challenges/expedition/Expedition.h"
#include "features/challenges/expedition/ExpeditionTags.h"
#include "features/challenges/expedition/PveDungeonsPoints.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "tables/AnimationPaths.h"
#include "tables/ExplorationEvent.h"
#include "tables/MusicConfig.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"
#include "widgets/Figures.h"

namespace challenges {
namespace {

namespace tag = expeditionTag;

constexpr float kChestScale = 0.7f, kEnemyScale = 1.2f, kRevealScale = 1.6f;
constexpr gui::Tag kAfterglowHolder{1118};

// The effect is already playing when it is returned, so callers attach their event handlers at
// once.
gui::Ref<engine::Armature> addEffect(gui::Widget& parent, std::string_view name, float scale, bool isAdditive) {
    const auto effect = parent.add<engine::Armature>(tables::effectPath(name));
    effect->setScale(scale);
    if (isAdditive) effect->setBlend(engine::Blend::Additive);
    effect->play();
    return effect;
}

} // namespace

gui::Ref<gui::Widget> PveDungeonsPoints::makeChestCard() {
    core::Context& context = m_expedition.context;
    context.sound.playSoundEffect(context.tables.musicEffecConfig().FoundBox);
    const auto card = widgets::createEventCard(engine(), "");
    // The chest's armature is not started here: openChest attaches its handlers first and then
    // calls play.
    m_playEff = card->get("content")->add<engine::Armature>(tables::effectPath("BoxEff"));
    m_playEff->setScale(kChestScale);
    return card;
}

gui::Ref<gui::Widget> PveDungeonsPoints::makeEnemyCard() {
    core::Context& context = m_expedition.context;
    const auto card = widgets::creatCardMov(context, {.pic = m_expedition.head});
    card->setScale(kEnemyScale);
    if (const auto figure = card->find<engine::Armature>(widgets::kFigure)) {
        figure->play(widgets::GENERAL_ANIMATION_WAIT);
        // Once a wait has ended a randomly picked animation follows, and after that one the wait
        // again, so the figure keeps moving without a timer.
        figure->onMovementEnd([figure, &random = context.random](auto, auto) {
            const bool hasWaited = figure->movementIndex() == widgets::GENERAL_ANIMATION_WAIT;
            figure->play(hasWaited ? random.between(0, widgets::GENERAL_ANIMATION_HURT)
                                   : widgets::GENERAL_ANIMATION_WAIT);
        });
    }
    context.sound.playSoundEffect(context.tables.musicEffecConfig().FoundMonster);
    return card;
}

void PveDungeonsPoints::showCard() {
    setButtonsShown(true);
    get(tag::kAdvance)->setVisible(false);
    get(tag::kAdvance)->setTouchable(false);
    get(tag::kCardSlot)->removeAllChildren();
    // An enemy card leaves this empty, and openChest then goes straight to the award.
    m_playEff = {};
    // The chest of the day comes before the enemy.
    m_isChest = m_expedition.state == 1;
    // With neither chest nor enemy there is no card, and this call brings back the advance button
    // that was hidden above.
    if (!m_isChest && m_expedition.head.empty()) return setButtonsShown(true);
    m_card = m_isChest ? makeChestCard() : makeEnemyCard();
    m_card->setName(tag::kCard);
    m_card->setVisible(false);
    m_card->setTouchable(false);
    m_card->setGives(true);
    m_card->onClick([this] { tapCard(); });
    get(tag::kCardSlot)->addChild(m_card);
    showCardEff();
}

void PveDungeonsPoints::showCardEff() {
    const auto slot = get(tag::kCardSlot);
    // Copied so that the handlers keep the kind this reveal began with, whatever m_isChest holds
    // later.
    const bool isChest = m_isChest;
    const auto reveal = addEffect(*slot, isChest ? "shiJianKa_1" : "shiJianKa_2", kRevealScale, isChest);
    reveal->setZ(1);
    reveal->onFrameEvent([this, isChest](std::string_view event) {
        if (!m_card) return;
        if (event == "showCard") m_card->setVisible(true);
        if (event != "nextFX") return;
        // The afterglow sits in the card's own holder if it has one, else on the card itself.
        const auto holder = m_card->find(kAfterglowHolder) ? m_card->get(kAfterglowHolder) : m_card;
        const auto afterglow =
            addEffect(*holder, isChest ? "shiJianKa_1b" : "shiJianKa_2b", isChest ? 1.5f : 1.3f, isChest);
        afterglow->onMovementEnd([afterglow](auto, auto) { afterglow->removeFromParent(); });
    });
    // The guide goes on even when the card is gone. Showing the card again here covers a reveal
    // that had no "showCard" frame.
    reveal->onMovementEnd([this, reveal](auto, auto) {
        reveal->removeFromParent();
        m_expedition.context.guide.continueGuide();
        if (!m_card) return;
        m_card->setVisible(true);
        m_card->setTouchable(true);
    });
}

void PveDungeonsPoints::tapCard() {
    if (!m_isChest) return m_expedition.sendGetNpcInfo();
    // Touches are blocked before the request goes out, so that a quick second tap does not ask
    // twice.
    engine().input().blockTouches(1);
    m_expedition.sendGetAward();
}

void PveDungeonsPoints::openChest(const proto::award::AwardEntryGPB& award) {
    setButtonsTouchable(false);
    if (!m_card || !m_playEff) return showAward(award);
    m_card->setTouchable(false);
    m_playEff->onFrameEvent([this](std::string_view event) {
        if (event == "show" && m_card) addEffect(*m_card, "ef_baoxiang", 1, true);
    });
    // The award is captured by copy, because the caller's reference may be gone when the animation
    // ends.
    m_playEff->onMovementEnd([this, award](auto, auto) { showAward(award); });
    m_playEff->play(0);
}

void PveDungeonsPoints::showAward(const proto::award::AwardEntryGPB& award) {
    if (m_card) m_card->removeFromParent();
    m_card = {};
    m_playEff = {};
    core::Context& context = m_expedition.context;
    // The award is saved only in this callback. By then the state must no longer be 1, or showCard
    // would put the chest up again.
    parent()->add<campaign::PveDialogue>(context, tables::ExplorationEvent::kExpeditionChest, award, [this, award] {
        get(tag::kCardSlot)->removeAllChildren();
        m_expedition.context.analytics.setReason("地下城奖励");
        m_expedition.player.awards.saveAward(award);
        flushAll();
        // The enemy of the step waits still.
        showCard();
        // Undoes the switch-off in openChest. With an enemy card up the advance button is hidden
        // and so stays untouchable.
        setButtonsTouchable(true);
    });
}

} // namespace challenges
