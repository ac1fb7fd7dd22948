#include "../Hall.h"
#include "../Pages.h"
#include "app/Features.h"
#include "core/Routes.h"

namespace gallery {

using support::Driver;

void addTutorialPages(Pages& pages) {
    pages["tutorial-story"] = inTheHall([](Driver& driver) {
        driver.context().navigator.go(core::route::StoryDialogue{1, {}});
    });
}

} // namespace gallery
