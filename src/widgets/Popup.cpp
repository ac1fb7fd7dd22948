/*
 * Grows the popup from 85% to full size each time it enters a scene, and takes the back key from
 * construction on.
 */
#include "widgets/Popup.h"

#include <cmath>

#include "engine/Actions.h"

namespace widgets {
namespace {

constexpr float kEntranceTime = 0.22f;
constexpr float kFirstScale = 0.85f;

} // namespace

Popup::Popup(engine::Engine& engine) : Root(engine) {
    onBackKey([] {});
}

Popup::Popup(engine::Engine& engine, std::string_view layoutPath) : Root(engine, layoutPath) {
    onBackKey([] {});
}

void Popup::entered() {
    Root::entered();
    setDrawScale(kFirstScale);
    const auto swell = [this](Node&, float progress) { setDrawScale(std::lerp(kFirstScale, 1.f, progress)); };
    // `backOut` runs past 1 before settling and `std::lerp` extrapolates, so the popup briefly
    // exceeds full size.
    run(engine::act::eased(engine::act::tween(kEntranceTime, swell), engine::ease::backOut()));
}

} // namespace widgets
