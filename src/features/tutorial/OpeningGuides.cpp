#include "features/tutorial/OpeningGuides.h"

#include "player/Player.h"

namespace tutorial {
namespace {

constexpr int kSecondBattle = 10001;
constexpr int kFirstEvent = 10002;

constexpr int kSummonCard = 508;
constexpr int kSummonSlot = 2;
constexpr int kBossAttackStep = 7;

player::ArmingPtr summonCardOf(const player::Player& player) {
    const auto cards = player.cards.ownedSkillCards();
    const auto card = std::ranges::find(cards, kSummonCard, &player::Card::templateId);
    return card == cards.end() ? nullptr : *card;
}

} // namespace

OpeningGuides::OpeningGuides(GuideManager& manager, const Screens& screens) : m_manager(manager), m_screens(screens) {
    manager.addGuide(core::Guide::kFirstBattle, guideAttackFirstNpc());
    manager.addGuide(kSecondBattle, guideAttackSecendNpc());
    manager.addGuide(kFirstEvent, guideAttackThreeNpc());
    manager.addGuide(core::Guide::kFirstBoss, guideAttackFirstBoss());
}

Script OpeningGuides::guideAttackFirstNpc() {
    return {{1, [this] { return leaveNaming(); }},
            {2, explore()},
            {3, tapOn(&Screens::eventCard)},
            {4, tapOn(&Screens::attackButton)},
            {5, tapOn(&Screens::resultOkButton)}};
}

Script OpeningGuides::guideAttackSecendNpc() {
    return {{1, skipTo(14)},
            {14, enterStage()},
            {15, explore()},
            {16, tapOn(&Screens::eventCard)},
            {17, skipTo(20)},
            {20, tapOn(&Screens::attackButton)},
            {21, tapOn(&Screens::resultOkButton)}};
}

Script OpeningGuides::guideAttackThreeNpc() {
    return {
        {1, enterStage()}, {2, explore()}, {3, tapOn(&Screens::eventCard)}, {4, tapOn(&Screens::eventContinueArea)}};
}

Script OpeningGuides::guideAttackFirstBoss() {
    return {{1, enterStage()},
            {2, explore()},
            {3, tapOn(&Screens::eventCard)},
            {4, [this] { return openCardCase(); }},
            {5, [this] { return placeSummon(); }},
            {6, [this] { return leaveCardCase(); }},
            {kBossAttackStep, tapOn(&Screens::attackButton)},
            {8, tapOn(&Screens::resultOkButton)}};
}

Step OpeningGuides::tapOn(Screens::Target (Screens::*target)() const) {
    return [this, target] { return m_manager.createGuide((m_screens.*target)()); };
}

Step OpeningGuides::skipTo(int step) {
    return [this, step] { return m_manager.handOver(step); };
}

Step OpeningGuides::enterStage() {
    return [this] {
        if (m_screens.exploreButton()) return m_manager.handOver(m_manager.curStep() + 1);
        if (!m_screens.campaignBuilding()) return false;
        m_screens.faceCampaignBuilding();
        return m_manager.createGuide(m_screens.campaignBuilding());
    };
}

Step OpeningGuides::explore() {
    return [this] {
        const auto button = m_screens.exploreButton();
        if (button && !button->isVisible()) return m_manager.handOver(m_manager.curStep() + 1);
        return m_manager.createGuide(button);
    };
}

bool OpeningGuides::leaveNaming() {
    m_screens.closeNaming();
    return enterStage()();
}

bool OpeningGuides::openCardCase() {
    if (!m_screens.adjustCardsButton()) return false;
    const auto card = summonCardOf(m_screens.player);
    if (!card || card->state == player::Card::kInUse) return m_manager.handOver(kBossAttackStep);
    return m_manager.createGuide(m_screens.adjustCardsButton());
}

bool OpeningGuides::placeSummon() {
    const auto card = summonCardOf(m_screens.player);
    const auto entry = card ? m_screens.cardEntry(card->id) : nullptr;
    if (!entry) return false;
    m_screens.restrictCardCase(kSummonCard, kSummonSlot);
    return m_manager.createGuide(entry, m_screens.cardSlot(kSummonSlot));
}

bool OpeningGuides::leaveCardCase() {
    if (!m_screens.cardCaseBackButton()) return false;
    m_screens.freeCardCase();
    return m_manager.createGuide(m_screens.cardCaseBackButton());
}

} // namespace tutorial
