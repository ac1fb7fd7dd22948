#pragma once

#include "gui/Layout.h"
#include "support/Driver.h"

namespace gallery {

/// A page that shows something over the hall's backdrop, once its entrance is over.
inline std::function<void(support::Driver&)> inTheHall(std::function<void(support::Driver&)> show) {
    return [show = std::move(show)](support::Driver& driver) {
        driver.launchOnEmptyScene();
        driver.scene()->addChild(gui::styled(driver.engine(), "backdrop"));
        show(driver);
        driver.wait(1);
    };
}

} // namespace gallery
