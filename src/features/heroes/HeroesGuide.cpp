/*
 * Gives the guides widgets to point at in the hero book, the summon popup and the detail, without
 * exposing those screens. Each function asks Heroes for the live screen and yields an empty
 * target, or does nothing, when it is closed, so a guide can call it at any moment. Targets on the
 * detail's panels go through inDetail(), which also demands that the right panel is at rest. Whole
 * panels and button groups go through partOfDetail(), which makes no such demand.
 */
#include "features/heroes/HeroesGuide.h"

#include "features/heroes/Heroes.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "features/heroes/summon/HeroCompoundLayer.h"
#include "features/heroes/summon/SummonTags.h"

namespace heroes::guide {
namespace {

namespace tag = detail::tag;

enum class Panel { Info, LevelUp, Skills };

// Finds a widget of the detail only while the wanted panel is the resting one. If the skill panel
// rests, asking for a potion of the level-up panel gives an empty target.
Target inDetail(const Heroes& heroes, Panel panel, gui::Tag key) {
    const auto detail = heroes.detail();
    if (!detail) return nullptr;
    const auto resting = detail->restingPanel();
    const auto wanted = panel == Panel::Info      ? detail->infoPanel()
                        : panel == Panel::LevelUp ? detail->levelUpPanel()
                                                  : detail->skillPanel();
    // The empty check comes first, because two empty references would otherwise compare equal and
    // resting would be used below.
    if (!resting || resting != wanted) return nullptr;
    // For the information panel the search covers the whole detail; for the other two it stays
    // within the panel.
    return panel == Panel::Info ? detail->find(key) : resting->find(key);
}

// Takes a getter of HeroInfoView as a member pointer, so the four functions that use it share one
// check for a closed detail.
Target partOfDetail(const Heroes& heroes, gui::Ref<gui::Widget> (HeroInfoView::*part)() const) {
    const auto detail = heroes.detail();
    return detail ? (detail.get()->*part)() : nullptr;
}

} // namespace

Target heroCard(const Heroes& heroes, std::int64_t id) {
    const auto book = heroes.book();
    return book ? book->card(id) : nullptr;
}

Target bookCloseButton(const Heroes& heroes) {
    const auto book = heroes.book();
    return book ? book->find(widgets::MyPanel::kClose) : nullptr;
}

void showHeroPage(Heroes& heroes, std::int64_t id) {
    if (const auto book = heroes.book()) book->getHeroIdPage(id);
}

Target summonButton(const Heroes& heroes) {
    const auto summon = heroes.summon();
    // The button is withheld until isSend() is true, even though the popup is already open.
    return summon && summon->isSend() ? summon->find(summon::tag::kSummon) : nullptr;
}

void closeSummon(Heroes& heroes) {
    if (const auto summon = heroes.summon()) summon->removeRoot();
}

Target levelUpTab(const Heroes& heroes) {
    return inDetail(heroes, Panel::Info, tag::kLevelUpTab);
}

Target skillsTab(const Heroes& heroes) {
    return inDetail(heroes, Panel::Info, tag::kSkillsTab);
}

Target firstPotion(const Heroes& heroes) {
    return inDetail(heroes, Panel::LevelUp, tag::kPotions[0]);
}

Target mainSkillIcon(const Heroes& heroes) {
    return inDetail(heroes, Panel::Skills, tag::kMainSkillIcon);
}

Target skillLevelUpButton(const Heroes& heroes) {
    const auto detail = heroes.detail();
    // Two things can be absent here, the detail and its board, and either one gives an empty
    // target.
    const auto board = detail ? detail->skillBoard() : nullptr;
    return board ? board->find(tag::kBoardLevelUp) : nullptr;
}

void hideSkillBoard(Heroes& heroes) {
    if (const auto detail = heroes.detail()) detail->hideSkillBoard();
}

Target detailCloseButton(const Heroes& heroes) {
    const auto detail = heroes.detail();
    return detail ? detail->find(widgets::MyPanel::kClose) : nullptr;
}

Target shownPanel(const Heroes& heroes) {
    // Answers during a move as well, which a guide that slides the panels itself depends on.
    return partOfDetail(heroes, &HeroInfoView::shownPanel);
}

Target infoPanel(const Heroes& heroes) {
    return partOfDetail(heroes, &HeroInfoView::infoPanel);
}

Target normalButtons(const Heroes& heroes) {
    return partOfDetail(heroes, &HeroInfoView::normalButtons);
}

Target backButtons(const Heroes& heroes) {
    return partOfDetail(heroes, &HeroInfoView::backButtons);
}

void setShownPanel(Heroes& heroes, const Target& panel) {
    if (const auto detail = heroes.detail()) detail->setShownPanel(panel);
}

bool effAction(const Heroes& heroes) {
    const auto detail = heroes.detail();
    // A closed detail counts as not moving, so a guide that waits for the move to end is not held
    // up by it.
    return detail && detail->effAction;
}

void setEffAction(Heroes& heroes, bool moving) {
    if (const auto detail = heroes.detail()) detail->effAction = moving;
}

} // namespace heroes::guide
