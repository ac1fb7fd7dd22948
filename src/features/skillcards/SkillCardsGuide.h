#pragma once

#include "gui/Widget.h"
#include "player/Records.h"

namespace skillcards {

class SkillCards;

/// What the guides may use of the skill-card screens: nothing else of the feature is theirs to read.
///
/// A target is empty while its screen is not open. The book, the card popup and the grade-up shut their touch gates
/// (`core::Guide::addGate`) while a guide runs, and the popup does not close on its backdrop then.
/// `core::Guide::screenReady` is called when the book has drawn its page, when the popup's opening has ended
/// (`isOverAction`) and after each redraw that ends a reply's effect (`isOverEffect`), and when the grade-up has slid
/// in.
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// A card of the book's current page, by the id of its entry.
Target bookCard(const SkillCards& cards, player::Id id);
/// Whether the book is open.
bool isBookOpen(const SkillCards& cards);
/// From the grade-up's request to its reply or refusal.
bool isUpGradeSent(const SkillCards& cards);
/// Turns the book to the page that holds that entry, eight to a page; nothing when the book does not list it.
void showCardPage(SkillCards& cards, player::Id id);
/// The popup's compose button and its grade-up button; the grade-up's own button.
Target composeButton(const SkillCards& cards);
Target gradeUpButton(const SkillCards& cards);
Target upGradeButton(const SkillCards& cards);
/// Whether the popup has finished opening, and the effect of the last reply.
bool isOverAction(const SkillCards& cards);
bool isOverEffect(const SkillCards& cards);
/// What ends the grade-up guide: the grade-up goes back to the popup, and the popup closes.
void closeGradeUp(SkillCards& cards);
void removeRoot(SkillCards& cards);

} // namespace guide
} // namespace skillcards
