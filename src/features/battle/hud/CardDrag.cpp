#include "features/battle/hud/CardDrag.h"

#include "core/Context.h"
#include "features/battle/hud/BattleCard.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "widgets/Cards.h"

namespace battle {
namespace {

using gui::Phase;

constexpr float kDoubleTapSeconds = 0.5f;
constexpr float kArrowFootDepth = 20;

constexpr gui::Tag kTipsCard{3531};
constexpr gui::Tag kTipsName{3533};
constexpr gui::Tag kTipsNote{3536};

bool isStrictlyInside(const engine::Rect& area, engine::Vec2 point) {
    return point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.top();
}

} // namespace

CardDrag::CardDrag(engine::Node& hud, const HudHost& host, TargetHints& hints, OnPlay onPlay)
    : m_hud(hud), m_host(host), m_onPlay(std::move(onPlay)), m_hints(hints), m_arrow(hud) {}

void CardDrag::onSelectSkill(FightSkillCard& card, Phase phase, bool inPlayWindow) {
    if (!card.isRunning()) return;
    if (!inPlayWindow) {
        if (phase == Phase::PushDown) return showFightCardTips(card);
        if (phase != Phase::Move) m_tips.remove();
        return;
    }
    if (phase == Phase::PushDown) return press(card);
    m_tips.remove();
    if (m_lifted.get() != &card && !m_isDoubleClick) return m_hints.hidePutSkillCardLocation();

    if (phase == Phase::Move) return move(card);
    // A touch that the system takes away, or that ends on the card, plays nothing.
    if (phase == Phase::CancelUp && !card.isTouchCancelled()) return drop(card);
    cancel(card);
}

void CardDrag::cancel() {
    if (m_lifted) cancel(*m_lifted);
    m_arrow.hide();
}

void CardDrag::cancel(FightSkillCard& card) {
    m_arrow.hide();
    m_hints.hidePutSkillCardLocation();
    if (m_lifted.get() == &card) m_lifted = {};
    card.reduction();
}

void CardDrag::press(FightSkillCard& card) {
    // The second tap is told by the card's own time, even while another is lifted.
    m_isDoubleClick = m_now - card.lastClickTime <= kDoubleTapSeconds;
    if (m_isDoubleClick) return drop(card);
    card.lastClickTime = m_now;
    if (m_lifted) return;

    m_lifted = &card;
    m_movePos = card.touchStart();
    // A card that rises from under a still finger may lose it: the lift has aimed at nothing yet.
    m_targetLocation.reset();
    card.lift();
    m_hints.showPutSkillCardLocation(card.rules());
    showFightCardTips(card);
}

void CardDrag::move(FightSkillCard& card) {
    // From under the screen's bottom edge below the card, to where the finger was a moment ago.
    const float bottom = -m_hud.engine().screenSize().height / 2 - kArrowFootDepth;
    m_arrow.point({m_hud.toLocal(card.toWorld()).x, bottom}, m_hud.toLocal(m_movePos));
    if (!card.isPlayable()) return cancel(card);

    card.shake();
    const engine::Vec2 step = card.touchPoint() - m_movePos;
    m_arrow.spark(m_hud.toLocal(card.parent()->toWorld(card.position() + step)));
    m_movePos = card.touchPoint();
    m_targetLocation = m_hints.targetAt(card.rules(), m_hud.toLocal(m_movePos));
    m_hints.showCheckLocation(card.rules(), m_targetLocation);
}

void CardDrag::drop(FightSkillCard& card) {
    m_arrow.hide();
    // A double tap takes no cell. A card with a target rule goes where the finger last aimed, wherever it lifts.
    if (m_isDoubleClick) m_targetLocation.reset();
    const tables::SkillCard& rules = card.rules();
    const bool isPlayed = m_isDoubleClick || m_targetLocation ||
                          (rules.fightType == tables::SkillCard::Target::None &&
                           isStrictlyInside(TargetHints::areaOf(rules.hurtType), m_hud.toLocal(card.touchPoint())));
    if (isPlayed && card.isPlayable()) return play(card, std::exchange(m_targetLocation, {}));
    cancel(card);
}

void CardDrag::play(FightSkillCard& card, std::optional<int> cell) {
    card.setTouchable(false);
    cancel();
    m_onPlay(card, cell);
}

void CardDrag::showFightCardTips(const FightSkillCard& card) {
    // The player's own card of that id, as it stands in the collection; a card that is not the player's reads as a
    // new one of its kind.
    const auto owned = m_host.player.cards.skillCards().find(card.id());
    const tables::SkillCard* ownedRules =
        owned ? m_host.context.tables.getSkillCardDataByKey(owned->templateId) : nullptr;
    const tables::SkillCard& rules = ownedRules ? *ownedRules : card.rules();
    const int grade = ownedRules ? owned->grade : 0;
    const auto face = widgets::faceOfSkillCard(m_host.context.tables, rules.id, grade, ownedRules ? owned->star : 0);

    m_tips.remove();
    m_tips = gui::loadInto(m_hud, "newSource/FightingTips.json");
    m_tips->setZ(hud::kPanelLayer);
    m_tips->get(kTipsCard)->addChild(widgets::createCardTemplate(m_host.context, face));
    m_tips->setTextOf(kTipsName, rules.name);
    m_tips->setTextOf(kTipsNote, noteOf(rules, grade));
}

} // namespace battle
