/*
 * Looks up widgets of the open formation screen for the guides and answers null whenever the
 * wanted one cannot be used yet. Each lookup starts from `Formation::lineUpView` and checks the
 * mode and the running animation before it searches by tag.
 */
#include "features/formation/FormationGuide.h"

#include "features/formation/Formation.h"
#include "features/formation/lineup/LineUpTags.h"
#include "features/formation/lineup/NewLineUpView.h"
#include "gui/Search.h"

namespace formation::guide {
namespace {

using Mode = NewLineUpView::Mode;

// The mode changes when its animation starts, so `isAction` has to be checked as well, or a widget
// still sliding would be returned.
Target inMode(const Formation& formation, Mode mode, gui::Tag tag) {
    const auto screen = formation.lineUpView();
    return screen && screen->mode() == mode && !screen->isAction() ? screen->find(tag) : nullptr;
}

} // namespace

Target adjustHeroesButton(const Formation& formation) {
    return inMode(formation, Mode::Overview, tag::kAdjustHeroes);
}

Target adjustCardsButton(const Formation& formation) {
    return inMode(formation, Mode::Overview, tag::kAdjustCards);
}

Target heroEntry(const Formation& formation, std::int64_t heroId) {
    const auto list = inMode(formation, Mode::Heroes, tag::kHeroList);
    return list ? gui::find(*list, std::to_string(heroId)) : nullptr;
}

Target cell(const Formation& formation, int number) {
    // Cell numbers start at 1 and the array at 0: cell 4 is `kCells[3]`, tag 4041.
    if (number < 1 || number > std::ssize(tag::kCells)) return nullptr;
    return inMode(formation, Mode::Heroes, tag::kCells[number - 1]);
}

Target backButton(const Formation& formation) {
    const auto screen = formation.lineUpView();
    return screen && screen->mode() != Mode::Overview && !screen->isAction() ? screen->find(tag::kBack) : nullptr;
}

void holdButtons(Formation& formation) {
    if (const auto screen = formation.lineUpView()) screen->disableTouch();
}

void freeButtons(Formation& formation) {
    if (const auto screen = formation.lineUpView()) screen->enableTouch();
}

} // namespace formation::guide
