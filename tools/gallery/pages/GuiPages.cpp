#include "../Pages.h"
#include "gui/Root.h"
#include "gui/TextArea.h"

namespace gallery {

void addGuiPages(Pages& pages) {
    for (const std::string name : {"widgets", "theme"}) {
        pages["gui-" + name] = [name](support::Driver& driver) {
            driver.launchOnEmptyScene();
            driver.scene()->add<gui::Root>("gallery/" + name + ".json");
        };
    }
    pages["gui-textArea"] = [](support::Driver& driver) {
        driver.launchOnEmptyScene();
        const auto root = driver.scene()->add<gui::Root>("gallery/textArea.json");
        root->get("notice")->get<gui::TextArea>("field")->openIME();
    };
}

const PageFile guiPages(addGuiPages);

} // namespace gallery
