/*
 * Puts a tips window just below the modal layer and lets a tap on its layout, or the back key,
 * remove it. `open` first looks for a standing window in the running scene.
 */
#include "widgets/TipsPanel.h"

#include "core/BackKey.h"
#include "core/Layers.h"
#include "engine/Engine.h"

namespace widgets {
namespace {

/// Over every screen, under the alerts.
constexpr int kTipsZ = core::kModalZ - 1;

} // namespace

TipsPanel::TipsPanel(engine::Engine& engine, std::string_view layoutPath) : Root(engine, layoutPath) {
    setZ(kTipsZ);
    layout()->onTap([this] { removeFromParent(); });
    core::backTaps(*this, {layout()});
}

bool TipsPanel::hasPanel(engine::Engine& engine) {
    // Looks only at the scene's direct children, where `open` adds the window; one nested deeper
    // would not be found.
    return std::ranges::any_of(engine.runningScene()->children(),
                               [](const auto& child) { return static_cast<bool>(child.template as<TipsPanel>()); });
}

gui::Ref<TipsPanel> TipsPanel::open(engine::Engine& engine, std::string_view layoutPath) {
    return hasPanel(engine) ? nullptr : engine.runningScene()->add<TipsPanel>(layoutPath);
}

} // namespace widgets
