#include "../Pages.h"
#include "gui/Root.h"

namespace gallery {

void addGuiPages(Pages& pages) {
    for (const std::string name : {"widgets", "theme"}) {
        pages["gui-" + name] = [name](support::Driver& driver) {
            driver.launchOnEmptyScene();
            driver.scene()->add<gui::Root>("gallery/" + name + ".json");
        };
    }
}

} // namespace gallery
