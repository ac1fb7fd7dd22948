/*
 * Builds four scripts out of a few step factories and registers them with the guide manager on
 * construction. The factories return functions that look their widget up anew on every run, so no
 * button is held between runs. A step either puts the guide on its target through the manager or
 * hands over to another step number. The class keeps no progress of its own: whether a step is
 * already behind the player is read from the screens and the player's data.
 */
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
// Serves both as the attack step's number in the boss's script and as the goal of openCardCase's
// jump, so the two cannot drift apart.
constexpr int kBossAttackStep = 7;

player::ArmingPtr summonCardOf(const player::Player& player) {
    const auto cards = player.cards.ownedSkillCards();
    // Of several cards with this template the first one listed is taken; without any the result is
    // null, which both callers test for.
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
            {2, explore(OwnTouch::Off)},
            {3, tapOn(eventCard, m_screens.campaign, OwnTouch::Off)},
            {4, tapOn(attackButton, m_screens.prebattle, OwnTouch::Off)},
            {5, tapOn(resultOkButton, m_screens.prebattle, OwnTouch::Stays)}};
}

Script OpeningGuides::guideAttackSecendNpc() {
    // The numbers have gaps that skipTo bridges: step 1 leads to 14 on its first run, as its
    // condition always holds, and step 17 leads to 20 once the team button can be found.
    return {{1, skipTo(14, [](const OpeningGuides&) { return true; })},
            {14, enterStage(OwnTouch::Stays)},
            {15, explore(OwnTouch::Stays)},
            {16, tapOn(eventCard, m_screens.campaign, OwnTouch::Stays)},
            {17, skipTo(20, [](const OpeningGuides& guides) { return static_cast<bool>(guides.teamButton()); })},
            {20, tapOn(attackButton, m_screens.prebattle, OwnTouch::Stays)},
            {21, tapOn(resultOkButton, m_screens.prebattle, OwnTouch::Stays)}};
}

Script OpeningGuides::guideAttackThreeNpc() {
    return {{1, enterStage(OwnTouch::Stays)},
            {2, explore(OwnTouch::Off)},
            {3, tapOn(eventCard, m_screens.campaign, OwnTouch::Off)},
            {4, tapOn(eventContinueArea, m_screens.campaign, OwnTouch::Off)}};
}

Script OpeningGuides::guideAttackFirstBoss() {
    return {{1, enterStage(OwnTouch::Off)},
            {2, explore(OwnTouch::Off)},
            {3, tapOn(eventCard, m_screens.campaign, OwnTouch::Off)},
            {4, [this] { return openCardCase(); }},
            {5, [this] { return placeSummon(); }},
            {6, [this] { return leaveCardCase(); }},
            {kBossAttackStep, tapOn(attackButton, m_screens.prebattle, OwnTouch::Off)},
            {8, tapOn(resultOkButton, m_screens.prebattle, OwnTouch::Off)}};
}

template <class Feature>
Step OpeningGuides::tapOn(Target (*target)(const Feature&), const Feature& feature, OwnTouch ownTouch) {
    // The step runs long after this call, so it keeps a reference to the feature, which must
    // outlive the script, and calls the lookup each time for the button as it is then.
    return [this, target, &feature, ownTouch] { return tap(target(feature), ownTouch); };
}

bool OpeningGuides::tap(const Target& target, OwnTouch ownTouch) {
    return ownTouch == OwnTouch::Off ? m_manager.createGuideSwitchedOff(target) : m_manager.createGuide(target);
}

/// Such a step says that it waits, whatever the step it hands over to did.
Step OpeningGuides::skipTo(int step, bool (*isReady)(const OpeningGuides&)) {
    // The order matters: while the condition fails, the manager is not called and the step returns
    // false, to be tried again.
    return [this, step, isReady] { return isReady(*this) && m_manager.handOverAndWait(step); };
}

// A step that hands over to the next has acted: screens that come to rest leave the guide be, and the stage screen
// brings up the card's highlight when the card has turned up.
Step OpeningGuides::enterStage(OwnTouch ownTouch) {
    return [this, ownTouch] {
        // An explore button means that the stage is already open and the gate needs no tap. In the
        // second battle's script this step is 14, so it hands over to 15.
        if (exploreButton()) {
            m_manager.handOver(m_manager.curStep() + 1);
            return true;
        }
        return tapGate(ownTouch);
    };
}

/// The city's gate is brought into sight, and leads to the tutorial's stage.
bool OpeningGuides::tapGate(OwnTouch ownTouch) {
    const auto building = campaignBuilding();
    if (!building) return false;
    city::guide::turnToStart(m_screens.city);
    // This overwrites the furthest stage in the player's data, and would lower it for a player who
    // is further on. Other guides read the same field: the hero's level-up, for one, needs at
    // least 8.
    m_screens.player.pveInfo.maxPveId = 1;
    return tap(building, ownTouch);
}

Step OpeningGuides::explore(OwnTouch ownTouch) {
    return [this, ownTouch] {
        const auto button = exploreButton();
        // A button that is there but hidden means that exploring is done, so the next step takes
        // over. A missing button is a different case: the screen is not there yet, and the empty
        // target goes to tap.
        if (button && !button->isVisible()) {
            m_manager.handOver(m_manager.curStep() + 1);
            return true;
        }
        return tap(button, ownTouch);
    };
}

/// The first battle's guide comes into the city over the naming, which stays until the city is there.
bool OpeningGuides::leaveNaming() {
    // The building is looked up before the naming is closed, so the naming does not vanish while
    // there is no city behind it. tapGate then looks it up again for the tap.
    if (!campaignBuilding()) return false;
    login::guide::closeNaming(m_screens.login);
    return tapGate(OwnTouch::Off);
}

bool OpeningGuides::openCardCase() {
    const auto button = prebattle::guide::adjustCardsButton(m_screens.prebattle);
    if (!button) return false;
    const auto card = summonCardOf(m_screens.player);
    // With no such card, or with one already in use, there is nothing to place: the script goes
    // from step 4 straight to 7, past the placing and the way back. The null test must stay in
    // front of the state.
    if (!card || card->state == player::Card::kInUse) {
        m_manager.handOver(kBossAttackStep);
        return true;
    }
    return m_manager.createGuideSwitchedOff(button);
}

bool OpeningGuides::placeSummon() {
    const auto card = summonCardOf(m_screens.player);
    // The entry is found by the id of the owned card, while the restriction below goes by its
    // template. An empty card must not reach the lookup, as its id is read here.
    const auto entry = card ? prebattle::guide::cardEntry(m_screens.prebattle, card->id) : nullptr;
    if (!entry) return false;
    // Set only when the entry is there, and kept until leaveCardCase lifts it. Both calls use slot
    // 2, so the one slot left open is the one the guide points to.
    prebattle::guide::restrictCardCase(m_screens.prebattle, kSummonCard, kSummonSlot);
    return m_manager.createGuide(entry, prebattle::guide::cardSlot(m_screens.prebattle, kSummonSlot));
}

bool OpeningGuides::leaveCardCase() {
    const auto button = prebattle::guide::cardCaseBackButton(m_screens.prebattle);
    if (!button) return false;
    // Lifted before the tap that leaves the view, but not before the back button is found; an
    // earlier run leaves the restriction standing.
    prebattle::guide::freeCardCase(m_screens.prebattle);
    return m_manager.createGuideSwitchedOff(button);
}

OpeningGuides::Target OpeningGuides::campaignBuilding() const {
    return city::guide::building(m_screens.city, city::Building::Gate);
}

OpeningGuides::Target OpeningGuides::teamButton() const {
    return prebattle::guide::adjustTeamButton(m_screens.prebattle);
}

OpeningGuides::Target OpeningGuides::exploreButton() const {
    return campaign::guide::exploreButton(m_screens.campaign);
}

} // namespace tutorial
