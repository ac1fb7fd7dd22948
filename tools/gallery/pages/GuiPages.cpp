#include <algorithm>

#include "../Pages.h"
#include "engine/Engine.h"
#include "gui/Gui.h"
#include "gui/Root.h"
#include "gui/TextArea.h"

namespace gallery {
namespace {

constexpr float kWidestScreen = 1136;

} // namespace

void addGuiPages(Pages& pages) {
    for (const std::string name : {"widgets", "theme"}) {
        pages["gui-" + name] = [name](support::Driver& driver) {
            driver.launchOnEmptyScene();
            const auto root = driver.scene()->add<gui::Root>("gallery/" + name + ".json");
            if (name != "theme") return;
            // The theme's sheet is laid out for the widest screen; a narrower one shows all of it, smaller.
            const engine::Size screen = driver.engine().screenSize();
            const float scale = std::min(1.0f, screen.width / kWidestScreen);
            root->setScale(scale);
            root->setPosition(screen.width * (1 - scale) / 2, screen.height * (1 - scale) / 2);
            driver.scene()->addChild(gui::styled(driver.engine(), "backdrop"), -1); // the hall still fills the screen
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
