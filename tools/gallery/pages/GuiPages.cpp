#include "../Pages.h"
#include "gui/Root.h"

namespace gallery {

void addGuiPages(Pages& pages) {
    pages["gui-widgets"] = [](support::Driver& driver) {
        driver.launchOnEmptyScene();
        driver.scene()->add<gui::Root>("gallery/widgets.json");
    };
}

} // namespace gallery
