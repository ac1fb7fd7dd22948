/*
 * Turns an amount out of a whole into the picture's percentage: 3 of 4 gives 75.
 */
#include "gui/Bar.h"

namespace gui {

std::unique_ptr<engine::Node> Bar::copy() const {
    return std::make_unique<Bar>(*this);
}

void Bar::setProgress(double amount, double whole) {
    setPercent(whole > 0 ? static_cast<float>(100 * amount / whole) : 0);
}

} // namespace gui
