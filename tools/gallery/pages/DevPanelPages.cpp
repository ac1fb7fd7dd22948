/*
 * Registers two pages for the developer panel: the city with the button that opens it, and the
 * panel itself with some fields filled in. Both log in with the developer switches on and unfold
 * the city's buttons if need be. The second then taps the panel's button and sets the widgets
 * directly.
 */
#include "../Pages.h"
#include "features/city/City.h"
#include "features/city/overlay/FoldingButtons.h"
#include "features/city/overlay/MainUI.h"
#include "features/city/scene/MainScene.h"
#include "features/devpanel/GmPanelTags.h"
#include "gui/CheckBox.h"
#include "gui/CursorTextField.h"

namespace gallery {
namespace {

using support::Driver;

void addDevPanelPages(Pages& pages) {
    // The city of a developer's build, its buttons unfolded with the settings button among them.
    pages["devpanel-button"] = [](Driver& driver) {
        // The switches go in with the login because the city and its buttons are built from then
        // on.
        driver.logIn({.level = 30, .switches = {.sdkMode = 0, .developerPanel = true}});
        city::MainUI& overlay = *driver.game().feature<city::City>().scene()->mainUI();
        // The toggle both folds and unfolds, so it is tapped only while the button with tag 2
        // cannot be reached.
        if (!driver.canTap(overlay.get(gui::Tag{2}))) driver.tapNode(overlay.rightDown().toggle());
        driver.wait(1);
    };
    pages["devpanel"] = [](Driver& driver) {
        driver.logIn({.level = 30, .switches = {.sdkMode = 0, .developerPanel = true}});
        city::MainUI& overlay = *driver.game().feature<city::City>().scene()->mainUI();
        if (!driver.canTap(overlay.get(gui::Tag{2}))) driver.tapNode(overlay.rightDown().toggle());
        // Lets the buttons finish unfolding, so that the tap on the next line finds its target in
        // place.
        driver.wait(1);
        driver.tapNode(overlay.get(gui::Tag{2}));
        driver.wait(0.5);
        driver.widget<gui::CursorTextField>(devpanel::tag::kAmount)->setText("1000");
        // The boxes have consecutive tags, so kFirstBox + 1 is the second box.
        driver.widget<gui::CheckBox>(devpanel::tag::kFirstBox + 1)->setSelected(true);
        driver.widget<gui::CursorTextField>(devpanel::tag::kHero)->setText("6");
        // No request is sent; two frames are enough for the new texts and the tick to be drawn.
        driver.frames(2);
    };
}

} // namespace

const PageFile devPanelPages(addDevPanelPages);

} // namespace gallery
