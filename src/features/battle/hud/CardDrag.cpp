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
/// A finger that only trembles goes on reading the tips.
constexpr float kSlop = 8;
constexpr float kArrowFootDepth = 20;

constexpr gui::Tag kTipsCard{3531};
constexpr gui::Tag kTipsName{3533};
constexpr gui::Tag kTipsNote{3536};

} // namespace

CardDrag::CardDrag(engine::Node& hud, const HudHost& host, OnPlay onPlay)
    : m_hud(hud), m_host(host), m_onPlay(std::move(onPlay)), m_hints(hud, host.roster), m_arrow(hud) {}

void CardDrag::onSelectSkill(FightSkillCard& card, Phase phase, bool inPlayWindow) {
    if (!card.isRunning()) return;
    if (phase == Phase::PushDown) return inPlayWindow ? press(card) : showFightCardTips(card);
    if (phase != Phase::Move) m_tips.remove();
    if (m_lifted.get() != &card) return;

    if (phase == Phase::Move) move(card);
    // A touch that the system takes away, or that ends on the card, plays nothing.
    if (phase == Phase::ReleaseUp || card.isTouchCancelled()) return cancel();
    if (phase == Phase::CancelUp) drop(card);
}

void CardDrag::cancel() {
    m_isAiming = false;
    m_arrow.hide();
    m_hints.hidePutSkillCardLocation();
    if (const auto card = std::exchange(m_lifted, {})) card->reduction();
}

void CardDrag::press(FightSkillCard& card) {
    if (m_lifted) return;
    const bool isDoubleClick = m_lastPressed.get() == &card && m_sinceLastPress <= kDoubleTapSeconds;
    if (isDoubleClick && card.isPlayable()) return play(card, std::nullopt);
    if (isDoubleClick) {
        // One that cannot be played only goes back to its place.
        m_tips.remove();
        return card.reduction();
    }

    m_lastPressed = &card;
    m_sinceLastPress = 0;
    m_lifted = &card;
    card.lift();
    if (card.isPlayable()) m_hints.showPutSkillCardLocation(card.rules());
    showFightCardTips(card);
}

void CardDrag::move(FightSkillCard& card) {
    m_isAiming = m_isAiming || (card.touchPoint() - card.touchStart()).length() > kSlop;
    if (!m_isAiming) return;
    m_tips.remove();
    m_lastPressed = {};
    if (!card.isPlayable()) return cancel();

    const engine::Vec2 finger = m_hud.toLocal(card.touchPoint());
    card.shake();
    // From under the screen's bottom edge below the card.
    const float bottom = -m_hud.engine().screenSize().height / 2 - kArrowFootDepth;
    m_arrow.point({m_hud.toLocal(card.toWorld()).x, bottom}, finger);
    m_hints.showCheckLocation(card.rules(), m_hints.targetAt(card.rules(), finger));
}

void CardDrag::drop(FightSkillCard& card) {
    const tables::SkillCard& rules = card.rules();
    const engine::Vec2 finger = m_hud.toLocal(card.touchPoint());
    const std::optional<int> cell = m_hints.targetAt(rules, finger);
    const bool isInArea =
        rules.fightType == tables::SkillCard::Target::None && TargetHints::areaOf(rules.hurtType).contains(finger);
    if (card.isPlayable() && (cell || isInArea)) return play(card, cell);
    cancel();
}

void CardDrag::play(FightSkillCard& card, std::optional<int> cell) {
    cancel();
    m_lastPressed = {};
    m_onPlay(card, cell);
}

void CardDrag::showFightCardTips(const FightSkillCard& card) {
    const tables::SkillCard& rules = card.rules();
    const auto owned = m_host.player.cards.skillCards().find(card.id());
    const bool isOwn = owned && owned->templateId == rules.id;
    const int grade = isOwn ? owned->grade : 0;
    const auto face = widgets::faceOfSkillCard(m_host.context.tables, rules.id, grade, isOwn ? owned->star : 0);

    m_tips.remove();
    m_tips = gui::loadInto(m_hud, "newSource/FightingTips.json");
    m_tips->setZ(hud::kPanelLayer);
    m_tips->get(kTipsCard)->addChild(widgets::createCardTemplate(m_host.context, face));
    m_tips->setTextOf(kTipsName, rules.name);
    m_tips->setTextOf(kTipsNote, noteOf(rules, grade));
}

} // namespace battle
