/*
 * Finds the widgets that a guide points at on the pre-battle and result screens, and limits or
 * frees touches there. The lookups go through inView or within, which give null unless the wanted
 * screen is up, so a target has to be asked for anew as the screens change. The restricting and
 * freeing calls do nothing without an open pre-battle screen.
 */
#include "features/prebattle/PrebattleGuide.h"

#include "features/prebattle/Prebattle.h"
#include "features/prebattle/Tags.h"
#include "features/prebattle/result/BattleResult.h"
#include "features/prebattle/screen/FightBeginView.h"
#include "gui/Search.h"

namespace prebattle::guide {
namespace {

using View = FightBeginView::View;

Target within(const engine::Ref<engine::Node>& screen, gui::Key key) {
    return screen.isRunning() ? gui::find(*screen, key) : nullptr;
}

// Null also while another of the screen's views is showing or isAction holds, so a caller gets a
// widget only in the view it belongs to.
Target inView(const Prebattle& prebattle, View view, gui::Tag tag) {
    const auto screen = prebattle.fightBeginView();
    return screen && screen->curViewType() == view && !screen->isAction() ? screen->find(tag) : nullptr;
}

} // namespace

Target attackButton(const Prebattle& prebattle) {
    return inView(prebattle, View::FaceOff, tag::kAttack);
}

Target adjustCardsButton(const Prebattle& prebattle) {
    return inView(prebattle, View::FaceOff, tag::kChangeCards);
}

Target adjustTeamButton(const Prebattle& prebattle) {
    return inView(prebattle, View::FaceOff, tag::kChangeTeam);
}

Target teamBackButton(const Prebattle& prebattle) {
    return inView(prebattle, View::ChangeTeam, tag::kBack);
}

Target heroEntry(const Prebattle& prebattle, std::int64_t heroId) {
    // Entries are named by the hero's id. A null list from inView passes through within and comes
    // out as null.
    return within(inView(prebattle, View::ChangeTeam, tag::kHeroList), std::to_string(heroId));
}

Target ownCell(const Prebattle& prebattle, int cell) {
    // Cells have consecutive tags, so cell 3 is kOwnCells + 3.
    return inView(prebattle, View::ChangeTeam, tag::kOwnCells + cell);
}

void restrictTeam(Prebattle& prebattle, int templateId, int cell) {
    if (const auto screen = prebattle.fightBeginView()) screen->disableTouch(templateId, cell);
}

void freeTeam(Prebattle& prebattle) {
    if (const auto screen = prebattle.fightBeginView()) screen->enableTouch();
}

Target cardCaseBackButton(const Prebattle& prebattle) {
    return inView(prebattle, View::ChangeCards, tag::kBack);
}

Target cardEntry(const Prebattle& prebattle, std::int64_t cardId) {
    return within(inView(prebattle, View::ChangeCards, tag::kSkillCardList), std::to_string(cardId));
}

Target cardSlot(const Prebattle& prebattle, int slot) {
    return inView(prebattle, View::ChangeCards, tag::kSlots + slot);
}

void restrictCardCase(Prebattle& prebattle, int templateId, int slot) {
    if (const auto screen = prebattle.fightBeginView()) screen->disableSkillCardTouch(templateId, slot);
}

void freeCardCase(Prebattle& prebattle) {
    if (const auto screen = prebattle.fightBeginView()) screen->enableSkillCardTouch();
}

Target resultOkButton(const Prebattle& prebattle) {
    // The result screen has no views to tell apart, so it only needs to be running.
    return within(prebattle.battleResult(), BattleResult::kOk);
}

} // namespace prebattle::guide
