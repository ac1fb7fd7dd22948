#include "features/tutorial/OpeningGuides.h"

#include "features/campaign/CampaignGuide.h"
#include "features/city/CityGuide.h"
#include "features/login/LoginGuide.h"
#include "features/prebattle/PrebattleGuide.h"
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

using campaign::guide::eventCard;
using campaign::guide::eventContinueArea;
using prebattle::guide::attackButton;
using prebattle::guide::resultOkButton;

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
            {3, tapOn(eventCard, m_screens.campaign)},
            {4, tapOn(attackButton, m_screens.prebattle)},
            {5, tapOn(resultOkButton, m_screens.prebattle)}};
}

Script OpeningGuides::guideAttackSecendNpc() {
    return {{1, skipTo(14)},
            {14, enterStage()},
            {15, explore()},
            {16, tapOn(eventCard, m_screens.campaign)},
            {17, skipTo(20)},
            {20, tapOn(attackButton, m_screens.prebattle)},
            {21, tapOn(resultOkButton, m_screens.prebattle)}};
}

Script OpeningGuides::guideAttackThreeNpc() {
    return {{1, enterStage()},
            {2, explore()},
            {3, tapOn(eventCard, m_screens.campaign)},
            {4, tapOn(eventContinueArea, m_screens.campaign)}};
}

Script OpeningGuides::guideAttackFirstBoss() {
    return {{1, enterStage()},
            {2, explore()},
            {3, tapOn(eventCard, m_screens.campaign)},
            {4, [this] { return openCardCase(); }},
            {5, [this] { return placeSummon(); }},
            {6, [this] { return leaveCardCase(); }},
            {kBossAttackStep, tapOn(attackButton, m_screens.prebattle)},
            {8, tapOn(resultOkButton, m_screens.prebattle)}};
}

template <class Feature>
Step OpeningGuides::tapOn(Target (*target)(const Feature&), const Feature& feature) {
    return [this, target, &feature] { return m_manager.createGuide(target(feature)); };
}

/// A step that only leads past unused ones says that it waits, whatever the step it hands over to did, so that the
/// screen's next ready call puts the highlight up again.
Step OpeningGuides::skipTo(int step) {
    return [this, step] {
        m_manager.handOver(step);
        return false;
    };
}

Step OpeningGuides::enterStage() {
    return [this] {
        if (exploreButton()) return m_manager.handOver(m_manager.curStep() + 1);
        if (!campaignBuilding()) return false;
        // It is brought into sight, and leads to the tutorial's stage.
        city::guide::turnToStart(m_screens.city);
        m_screens.player.pveInfo.maxPveId = 1;
        return m_manager.createGuide(campaignBuilding());
    };
}

Step OpeningGuides::explore() {
    return [this] {
        const auto button = exploreButton();
        if (button && !button->isVisible()) return m_manager.handOver(m_manager.curStep() + 1);
        return m_manager.createGuide(button);
    };
}

bool OpeningGuides::leaveNaming() {
    login::guide::closeNaming(m_screens.login);
    return enterStage()();
}

bool OpeningGuides::openCardCase() {
    const auto button = prebattle::guide::adjustCardsButton(m_screens.prebattle);
    if (!button) return false;
    const auto card = summonCardOf(m_screens.player);
    if (!card || card->state == player::Card::kInUse) return m_manager.handOver(kBossAttackStep);
    return m_manager.createGuide(button);
}

bool OpeningGuides::placeSummon() {
    const auto card = summonCardOf(m_screens.player);
    const auto entry = card ? prebattle::guide::cardEntry(m_screens.prebattle, card->id) : nullptr;
    if (!entry) return false;
    prebattle::guide::restrictCardCase(m_screens.prebattle, kSummonCard, kSummonSlot);
    return m_manager.createGuide(entry, prebattle::guide::cardSlot(m_screens.prebattle, kSummonSlot));
}

bool OpeningGuides::leaveCardCase() {
    const auto button = prebattle::guide::cardCaseBackButton(m_screens.prebattle);
    if (!button) return false;
    prebattle::guide::freeCardCase(m_screens.prebattle);
    return m_manager.createGuide(button);
}

OpeningGuides::Target OpeningGuides::campaignBuilding() const {
    return city::guide::building(m_screens.city, city::Building::Gate);
}

OpeningGuides::Target OpeningGuides::exploreButton() const {
    return campaign::guide::exploreButton(m_screens.campaign);
}

} // namespace tutorial
