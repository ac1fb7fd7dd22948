#pragma once

#include <cstdint>

#include "gui/Widget.h"

namespace heroes {

class Heroes;

/// What the guides may use of the hero book, the summon popup and the hero detail: nothing else of them is theirs to
/// read.
///
/// A target is empty while its screen is not open, and one of the detail also while its panels move. The screens shut
/// their touch gate (`core::Guide::addGate`) while a guide runs. The book calls `core::Guide::screenReady` when it has
/// shown its first page, after every turn that `showHeroPage` asks for and after its entries are refreshed; the summon
/// popup when its buttons have come in and after a summon; the detail when it opens, when its level-up or skill panel
/// has moved in and when the skill board has opened. Closing the tier-up material popup starts the first tier-advance
/// guide when it is due (`startIfDue`), with the first skill-up guide to follow.
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// A hero's card in the book, by the hero's id (a template id for a hero that the player has no record of); empty
/// unless its page is shown.
Target heroCard(const Heroes& heroes, std::int64_t id);
/// The book's close button.
Target bookCloseButton(const Heroes& heroes);
/// Turns the book to the page of that hero.
void showHeroPage(Heroes& heroes, std::int64_t id);

/// The summon popup's button, once the popup has come in; and its close, which the guides use to go back to the book.
Target summonButton(const Heroes& heroes);
void closeSummon(Heroes& heroes);

/// The detail's level-up and skill tabs, on the information panel.
Target levelUpTab(const Heroes& heroes);
Target skillsTab(const Heroes& heroes);
/// The smallest potion, on the level-up panel.
Target firstPotion(const Heroes& heroes);
/// The main skill's icon, on the skill panel, which opens the skill board.
Target mainSkillIcon(const Heroes& heroes);
/// The board's level-up button, while the board is shown.
Target skillLevelUpButton(const Heroes& heroes);
void hideSkillBoard(Heroes& heroes);
/// The detail's close button.
Target detailCloseButton(const Heroes& heroes);

/// Where the detail keeps a panel and a button group out of view, below their rest at (0, 0).
constexpr float kPanelOutOfView = -666, kGroupOutOfView = -150;

/// For a guide that moves the detail back to its information panel itself: the panel shown (or moving in), the
/// information panel and the two button groups. `setShownPanel` names the panel that the guide has brought in, and
/// `setEffAction` marks its move as under way; `effAction` is false while the detail is closed.
Target shownPanel(const Heroes& heroes);
Target infoPanel(const Heroes& heroes);
Target normalButtons(const Heroes& heroes);
Target backButtons(const Heroes& heroes);
void setShownPanel(Heroes& heroes, const Target& panel);
bool effAction(const Heroes& heroes);
void setEffAction(Heroes& heroes, bool moving);

} // namespace guide
} // namespace heroes
