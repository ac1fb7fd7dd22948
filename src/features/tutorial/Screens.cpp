/*
 * Finds the widgets that the guides point at, in whatever screens the features have open at that
 * moment. Lookups give null when their screen is absent or in another state, so a step can simply
 * try again later. The methods that act on a screen do not test for it, and may be called only
 * after a lookup has shown that it is there.
 */
#include "features/tutorial/Screens.h"

#include "features/campaign/Campaign.h"
#include "features/campaign/stage/PvePoints.h"
#include "features/campaign/stage/StageTags.h"
#include "features/city/City.h"
#include "features/city/scene/MainScene.h"
#include "features/login/Login.h"
#include "features/prebattle/Prebattle.h"
#include "features/prebattle/result/BattleResult.h"
#include "features/prebattle/screen/FightBeginView.h"
#include "player/Player.h"

namespace tutorial {
namespace {

using Target = Screens::Target;
using View = prebattle::FightBeginView::View;

Target within(const engine::Ref<engine::Node>& screen, gui::Key key) {
    // The reference itself is asked, before it is dereferenced. cardEntry passes in a list that
    // may be null.
    return screen.isRunning() ? gui::find(*screen, key) : nullptr;
}

Target inView(const prebattle::Prebattle& prebattle, View view, gui::Tag tag) {
    const auto screen = prebattle.fightBeginView();
    // The view must be the current one and at rest: while isAction holds, its buttons count as
    // missing.
    return screen && screen->curViewType() == view && !screen->isAction() ? screen->find(tag) : nullptr;
}

} // namespace

Target Screens::campaignBuilding() const {
    return city.scene() ? city.scene()->building(city::Building::Gate) : nullptr;
}

void Screens::faceCampaignBuilding() const {
    // Needs the city's scene to exist, which a non-null campaignBuilding proves.
    city.scene()->setMainSceneRotation(0);
    player.pveInfo.maxPveId = 1;
}

void Screens::closeNaming() const {
    login.newcomer.closeNaming();
}

Target Screens::exploreButton() const {
    return within(campaign.stageScreen(), campaign::tag::kAdvance);
}

Target Screens::eventCard() const {
    return within(campaign.stageScreen(), campaign::tag::kCard);
}

Target Screens::eventContinueArea() const {
    const auto stage = campaign.stageScreen();
    // The search starts at the stage's parent, so it also covers what lies beside the stage
    // screen.
    return stage ? within(stage->parent(), campaign::tag::kEventContinue) : nullptr;
}

Target Screens::attackButton() const {
    return inView(prebattle, View::FaceOff, prebattle::tag::kAttack);
}

Target Screens::adjustCardsButton() const {
    return inView(prebattle, View::FaceOff, prebattle::tag::kChangeCards);
}

Target Screens::cardCaseBackButton() const {
    return inView(prebattle, View::ChangeCards, prebattle::tag::kBack);
}

Target Screens::cardEntry(std::int64_t cardId) const {
    // Entries are keyed by the card's id as text: card 42 is found under "42".
    return within(inView(prebattle, View::ChangeCards, prebattle::tag::kSkillCardList), std::to_string(cardId));
}

Target Screens::cardSlot(int slot) const {
    // Slot tags count on from kSlots, so slot 2 has the tag kSlots + 2.
    return inView(prebattle, View::ChangeCards, prebattle::tag::kSlots + slot);
}

void Screens::restrictCardCase(int templateId, int slot) const {
    prebattle.fightBeginView()->disableSkillCardTouch(templateId, slot);
}

void Screens::freeCardCase() const {
    prebattle.fightBeginView()->enableSkillCardTouch();
}

Target Screens::resultOkButton() const {
    return within(prebattle.battleResult(), prebattle::BattleResult::kOk);
}

} // namespace tutorial
