/*
 * Lets a guide find and drive the skill-card screens without holding any state of its own. Each
 * function asks SkillCards for the screen it needs on every call and answers empty or false, or
 * does nothing, when that screen is closed. Results should therefore be fetched afresh rather than
 * kept across a screen change.
 */
#include "features/skillcards/SkillCardsGuide.h"

#include "features/skillcards/SkillCards.h"
#include "features/skillcards/book/SkillCardView.h"
#include "features/skillcards/grade/SkillUpStairsView.h"
#include "features/skillcards/popup/SkillCardCompoudLayer.h"
#include "features/skillcards/popup/SkillCardTags.h"
#include "widgets/BookPages.h"

namespace skillcards::guide {

Target bookCard(const SkillCards& cards, player::Id id) {
    const auto book = cards.book();
    return book ? book->card(id) : nullptr;
}

bool isBookOpen(const SkillCards& cards) {
    return static_cast<bool>(cards.book());
}

bool isUpGradeSent(const SkillCards& cards) {
    return cards.isUpGradeSent();
}

// The list may outlive the book, so both are checked before turning. The entry's place in the
// book's order decides the page: with eight to a page, index 9 lies on the second one.
void showCardPage(SkillCards& cards, player::Id id) {
    const auto book = cards.book();
    const auto& list = cards.heroBookInfoList;
    const auto found = std::ranges::find(list, id, &player::SkillCardBookInfo::id);
    if (!book || found == list.end()) return;
    book->showPage(widgets::BookPages::pageOfPlace(static_cast<int>(found - list.begin())));
}

// Stays empty while the popup is still opening, even though the popup is already on screen.
Target composeButton(const SkillCards& cards) {
    const auto popup = cards.popup();
    return popup && popup->isOverAction() ? popup->get(popup::tag::kCompose) : nullptr;
}

Target gradeUpButton(const SkillCards& cards) {
    const auto popup = cards.popup();
    return popup && popup->isOverAction() ? popup->get(popup::tag::kGradeUp) : nullptr;
}

Target upGradeButton(const SkillCards& cards) {
    const auto view = cards.gradeUp();
    return view ? view->upGradeButton() : nullptr;
}

bool isOverAction(const SkillCards& cards) {
    const auto popup = cards.popup();
    return popup && popup->isOverAction();
}

bool isOverEffect(const SkillCards& cards) {
    const auto popup = cards.popup();
    return popup && popup->isOverEffect();
}

void closeGradeUp(SkillCards& cards) {
    if (const auto view = cards.gradeUp()) view->backEventBtn();
}

void removeRoot(SkillCards& cards) {
    if (const auto popup = cards.popup()) popup->removeRoot();
}

} // namespace skillcards::guide
