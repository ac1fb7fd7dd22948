/*
 * Keeps the player's unplayed cards in fan order and passes deals, offers and plays on to them. A
 * card's index in the list is its place in the fan, so taking one out means placing all the others
 * anew.
 */
#include "features/battle/hud/Hand.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/hud/BattleCard.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/SkillCard.h"

namespace battle {

Hand::Hand(engine::Node& hud, const HudHost& host)
    : m_hud(hud), m_host(host), m_panel(gui::styled(hud.engine(), "hud.hand")) {
    // Over the bottom bar, as a part of it.
    hud.addChild(m_panel, hud::kBottomLayer);
}

Hand::Card Hand::find(UnitId id) const {
    const auto found = std::ranges::find(m_skillCardList, id, [](const Card& card) { return card->id(); });
    return found == m_skillCardList.end() ? Card{} : *found;
}

float Hand::deal() {
    for (const HandCard& data : m_host.state.left.skillCardData) {
        // The cards are gathered before any is dealt, because each place depends on the final
        // count.
        if (data.isUse || !m_host.context.tables.getSkillCardDataByKey(data.cardId)) continue;
        m_skillCardList.push_back(m_panel->add<FightSkillCard>(m_host, data));
    }
    const int count = static_cast<int>(m_skillCardList.size());
    int index = 0;
    for (const Card& card : m_skillCardList) card->deal(index++, count);
    // The last card starts latest, so its time covers the whole deal. An empty hand gives 0, on
    // which the HUD goes on at once.
    return count == 0 ? 0 : FightSkillCard::dealTime(count - 1);
}

bool Hand::offer(const std::vector<UnitId>& ids) {
    // Cards outside the offer are switched off too, which clears an earlier offer.
    for (const Card& card : m_skillCardList) card->setUseState(std::ranges::find(ids, card->id()) != ids.end());
    return std::ranges::any_of(m_skillCardList, [](const Card& card) { return card->isPlayable(); });
}

void Hand::updateGray() {
    for (const Card& card : m_skillCardList) card->updateGray();
}

void Hand::present(const Card& card, Done done) {
    // The caller must hold its own `Ref`, as `Hud::presentCard()` does: a reference into the list
    // would not survive this erase.
    std::erase(m_skillCardList, card);
    // Its picture flies to a quarter of the screen's width in from the side that the card acts on.
    const float quarter = m_hud.engine().screenSize().width / 4;
    const engine::Vec2 place{card->rules().hurtType == tables::SkillCard::Side::Own ? -quarter : quarter, 80};
    // The place is in the HUD's space, the flight in the panel's. The captured `Ref` keeps the
    // card alive until it has landed.
    card->flyOut(place - m_panel->position(), [this, card, done = std::move(done)] {
        addDissolve(m_host.context, m_hud, m_hud.toLocal(card->toWorld()), 1.6f, [this, done] {
            done();
            updateGray();
        });
        showCardMov();
        card->removeFromParent();
    });
}

void Hand::showCardMov() {
    int index = 0;
    // With the third of 5 cards gone, the first moves from place -2 to -1.5.
    for (const Card& card : m_skillCardList) card->closeUp(index++, static_cast<int>(m_skillCardList.size()));
}

} // namespace battle
