/*
 * Adds the gallery pages of the line-up screen: the overview, the two adjusting modes and a hero
 * held in mid-drag. openLineUp has to come first, since changeMode reads the view that it opens.
 */
#include "../Pages.h"
#include "core/routes/Formation.h"
#include "features/formation/Formation.h"
#include "features/formation/lineup/LineUpTags.h"
#include "features/formation/lineup/NewLineUpView.h"

namespace gallery {
namespace {

using namespace formation::tag;
using support::Driver;

void openLineUp(Driver& driver, int level = 24) {
    driver.logIn({.level = level});
    driver.context().navigator.go(core::route::Formation{});
    driver.wait(0.5);
}

// Waits for the view's own animation to end, giving waitUntil a limit of 3, and then a little
// longer. Without this a following step could act on nodes that are still moving, as the drag page
// would when it reads their centres.
void changeMode(Driver& driver, gui::Tag button) {
    driver.tap(button);
    driver.waitUntil([&] { return !driver.game().feature<formation::Formation>().lineUpView()->isAction(); }, 3);
    driver.wait(0.3);
}

void addFormationPages(Pages& pages) {
    pages["formation-overview"] = [](Driver& driver) { openLineUp(driver); };
    pages["formation-heroes"] = [](Driver& driver) {
        openLineUp(driver);
        changeMode(driver, kAdjustHeroes);
    };
    pages["formation-cards"] = [](Driver& driver) {
        openLineUp(driver, 35);
        changeMode(driver, kAdjustCards);
    };
    pages["formation-drag"] = [](Driver& driver) {
        openLineUp(driver);
        changeMode(driver, kAdjustHeroes);
        const auto first = driver.widget<gui::ScrollView>(kHeroList)->content()->children().at(1).as<gui::Widget>();
        // Pushed down and never released, so the hero stays under the finger when the page ends.
        first->injectPushDown(Driver::centreOf(first));
        // Aims 30 and -20 off the centre of the cell at index 4, so that the dragged hero does not
        // cover the cell exactly.
        first->injectMove(Driver::centreOf(driver.widget(kCells[4])) + engine::Vec2{30, -20});
        driver.wait(0.2);
    };
}

const PageFile formationPages(addFormationPages);

} // namespace
} // namespace gallery
