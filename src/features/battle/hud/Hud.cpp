/*
 * Puts the parts of the battle HUD together and forwards the battle's calls to them. Where a call
 * takes a `Done`, it is handed to the part that shows something, or called directly when there is
 * nothing to wait for. The state in the host is shared by the parts, so `presentCard()` changes it
 * first and then has them redraw.
 */
#include "features/battle/hud/Hud.h"

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "features/battle/hud/BottomBar.h"
#include "features/battle/hud/CardOffer.h"
#include "features/battle/hud/EnemyHand.h"
#include "features/battle/hud/FightDialogueView.h"
#include "features/battle/hud/HudTags.h"
#include "features/battle/hud/TopBar.h"

namespace battle {

// Members are built in the order of their declaration, and that order matters: the parts refer to
// `host`, `offer` needs `hand`, and `enemyHand` takes a widget out of `top`.
struct Hud::Parts {
    Parts(Hud& hud, HudHost hudHost)
        : host(std::move(hudHost)),
          top(hud, host.state),
          bottom(hud, host),
          hand(hud, host),
          offer(hud, host, hand),
          enemyHand(hud, host, *top.topWidget().get(hud::kCardCase)),
          dialogue(hud, host) {}

    HudHost host;
    TopBar top;
    BottomBar bottom;
    Hand hand;
    CardOffer offer;
    EnemyHand enemyHand;
    FightDialogueView dialogue;
};

Hud::Hud(engine::Engine& engine, HudHost host)
    : Node(engine), m_parts(std::make_unique<Parts>(*this, std::move(host))) {
    initShowE();
}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
Hud::~Hud() = default;

void Hud::entered() {
    setPosition(engine().screenSize().center());
    keep(engine().frameBegan.connect([this](float seconds) { m_parts->offer.timekeeping(seconds); }));
}

void Hud::screenResized(engine::Size before) {
    // Shifts by the change of the centre instead of setting it, so an offset that the HUD has at
    // that moment survives. From 1280 to 1400 wide, x grows by 700 - 640 = 60.
    setPosition(position() + (engine().screenSize().center() - before.center()));
}

void Hud::showAutoBtn(bool show) {
    m_parts->bottom.showAutoBtn(show);
}

void Hud::initShowE() {
    m_parts->top.initShowE();
    m_parts->hand.updateGray();
}

void Hud::updateRoundLabel(Done done) {
    m_parts->top.updateRoundLabel(std::move(done));
}

void Hud::initSkillList(Done done) {
    // Both deals start together, so the longer one decides when `done` is due.
    const float seconds = std::max(m_parts->hand.deal(), m_parts->enemyHand.comeOnStage_RightSkillCard());
    m_parts->offer.listenToHand();
    if (seconds == 0) return done();
    run(engine::act::after(seconds, std::move(done)));
}

bool Hud::offerCards(const std::vector<UnitId>& cards) {
    return m_parts->hand.offer(cards);
}

void Hud::showClock() {
    m_parts->offer.showClock();
}

void Hud::hideClock() {
    m_parts->offer.hideClock();
}

void Hud::showSkillCardGuide(const Step& step, Done done) {
    m_parts->offer.showSkillCardGuide(step, std::move(done));
}

void Hud::presentCard(const Step& step, Done done) {
    const bool isEnemy = step.camp == Camp::Right;
    Side& side = m_parts->host.state.side(isEnemy ? Camp::Right : Camp::Left);
    HandCard* const card = side.findCard(step.attackerId);
    // A card of the player that is already used costs nothing a second time. For the enemy the
    // flag is not checked.
    if (!card || (!isEnemy && card->isUse)) return done();

    card->isUse = true;
    side.energy.subE(card->usePowerNum);
    initShowE();
    // Returns before `hideClock()`, so an enemy card leaves the player's offer open.
    if (isEnemy) return m_parts->enemyHand.present(*card, std::move(done));

    hideClock();
    const Hand::Card held = m_parts->hand.find(card->id);
    // `Hand::deal()` leaves out cards without a template. Such a card has still been paid for and
    // marked, only nothing flies.
    if (!held) return done();
    m_parts->hand.present(held, std::move(done));
}

void Hud::showDialogue(int lineId, Done done, float seconds) {
    m_parts->dialogue.create(lineId, std::move(done), seconds);
}

bool Hud::isDialogueOpen() const {
    return m_parts->dialogue.isOpen();
}

} // namespace battle
