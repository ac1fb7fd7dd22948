/*
 * Presents the enemy's cards around one case widget: they fly in at the entrance, fly out when
 * played, and are listed while the case is held. The right side's skillCardData is read afresh
 * each time, so no copy of the hand is kept here. The number on the case is written only when an
 * entrance ends or a played card has finished its flight, so until then it can lag behind the
 * state.
 */
#include "features/battle/hud/EnemyHand.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/hud/BattleCard.h"
#include "features/battle/hud/EnemyCardPlay.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/SkillCard.h"
#include "widgets/Decorations.h"
#include "widgets/WhileHeld.h"

namespace battle {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kNoCardsText = 6003185;
constexpr gui::Tag kRowIcon{38111};
constexpr const char* kRowPicture = "icon";
constexpr gui::Tag kRowName{38121};
constexpr gui::Tag kRowNote{46201};

// The entrance.
constexpr float kRowPitch = 165;
constexpr float kRowShift = 100;
constexpr float kStagger = 0.1f;
constexpr float kFlyIn = 0.4f;
constexpr float kPause = 0.55f;
constexpr float kFlyOut = 0.3f;
constexpr float kRest = 0.1f;

} // namespace

EnemyHand::EnemyHand(engine::Node& hud, const HudHost& host, gui::Widget& cardCase)
    : m_hud(hud), m_host(host), m_case(cardCase) {
    widgets::showWhileHeld(
        m_case, m_enemySkillCardTips, [this] { return showEnemySkillCard(); }, true);
}

float EnemyHand::comeOnStage_RightSkillCard() {
    const auto& cards = m_host.state.right.skillCardData;
    // No timer is started here, so the number on the case stays as it was.
    if (cards.empty()) return 0;
    // The row leans towards the case, which is on the right.
    Vec2 place{kRowShift - kRowPitch * static_cast<float>(cards.size()) / 2,
               m_hud.engine().screenSize().center().y - 200};
    float wait = 0;
    for (const HandCard& data : cards) {
        if (const auto card = createBattleCard(m_host.context, data)) flyIntoCase(card, place, wait);
        // A card that could not be created still uses up its place and its wait. Four cards stand
        // at x -230, -65, 100 and 265.
        place.x += kRowPitch;
        wait += kStagger;
    }
    // The loop has stepped `wait` once past the last card, hence the subtraction. Four cards take
    // 0.55 + 0.4 + 0.3 + 0.1 = 1.35 seconds; eight take 1.5, as the last one's wait of 0.7 exceeds
    // the pause.
    const float seconds = std::max(wait - kStagger, kPause) + kFlyIn + kFlyOut + kRest;
    m_case.run(act::after(seconds, [this] { showCount(); }));
    return seconds;
}

void EnemyHand::flyIntoCase(const gui::Ref<gui::Widget>& card, Vec2 place, float wait) {
    const Vec2 half = m_hud.engine().screenSize().center();
    // The HUD's origin is the middle of the screen, so this is the top left corner.
    const Vec2 corner{-half.x, half.y};
    const Vec2 above = place + Vec2{0, 100};
    card->setPosition(corner);
    card->setScale(0.1f);
    card->setSkew({0, 45});
    // The later a card comes, the less it rests in the row: the first rests 0.55 seconds and the
    // third 0.35, and both leave at 0.95. From the seventh card on the wait exceeds the pause, so
    // the rest is held at zero and the card leaves as it lands.
    card->run(act::sequence(act::delay(wait),
                            act::parallel(act::bezierTo(kFlyIn, corner, above, place), act::skewTo(kFlyIn, 0, 0),
                                          act::scaleTo(kFlyIn, 0.4f)),
                            act::delay(std::max(kPause - wait, 0.f)),
                            act::parallel(act::bezierTo(kFlyOut, place, above, mouth()), act::skewTo(kFlyOut, 0, 45),
                                          act::scaleTo(kFlyOut, 0.1f)),
                            act::delay(kRest), act::removeSelf()));
    m_hud.addChild(card, hud::kFlightLayer);
}

void EnemyHand::present(const HandCard& card, Done done) {
    // The count is refreshed before `done`, and drops only if the card has been marked as used by
    // then.
    playEnemyCard(m_host.context, m_hud, card, mouth(), [this, done = std::move(done)] {
        showCount();
        done();
    });
}

// In the HUD's coordinates, because the flying cards are children of the HUD and not of the case.
Vec2 EnemyHand::mouth() const {
    return m_hud.toLocal(m_case.get(hud::kCaseMouth)->toWorld());
}

void EnemyHand::showCount() {
    // Played cards stay in the list with `isUse` set, so its size would be too high.
    m_case.setTextOf(hud::kCardNumLab, std::ranges::count(m_host.state.right.skillCardData, false, &HandCard::isUse));
}

gui::Ref<gui::Widget> EnemyHand::showEnemySkillCard() {
    core::Context& context = m_host.context;
    const auto& cards = m_host.state.right.skillCardData;
    if (cards.empty()) {
        context.toasts.showfightScenelab(context.texts.getbyKey(kNoCardsText));
        return {};
    }
    const auto panel = gui::styled(context.engine, "hud.enemyCards");
    m_hud.addChild(panel, hud::kPanelLayer);
    int index = 0;
    for (const HandCard& card : cards) {
        // The check lets addRow() dereference the same lookup. The index moves on only for a row
        // that is added, so an unknown card leaves no gap.
        if (context.tables.getSkillCardDataByKey(card.cardId)) addRow(*panel, card, index++);
    }
    return panel;
}

void EnemyHand::addRow(gui::Widget& list, const HandCard& card, int index) {
    const tables::SkillCard& rules = *m_host.context.tables.getSkillCardDataByKey(card.cardId);
    const auto row = gui::loadInto(list, "newSource/enemySkillCardInfoItem.json");
    // Every row loads at the same height and is moved down by its index: the third, index 2, sits
    // two row heights lower.
    row->setY(row->position().y - row->size().height * static_cast<float>(index));
    row->get("rule")->setVisible(index > 0);
    row->setTextOf(kRowName, rules.name);
    row->setTextOf(kRowNote, noteOf(rules, card.grade));
    // The panel grows with each row, from its styled height.
    list.setSize(list.size().width, list.size().height + row->size().height);

    // A card that has been played greys its picture; its grade's frame keeps its colour.
    const auto slot = row->get(kRowIcon);
    const auto icon = slot->get<gui::Image>(kRowPicture);
    icon->setImage(rules.iconPath());
    icon->setGrey(card.isUse);
    slot->addChild(widgets::getIconKuang(m_hud.engine(), card.grade));
}

} // namespace battle
