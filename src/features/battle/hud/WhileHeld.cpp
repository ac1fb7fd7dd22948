/*
 * Opens a widget when the target is pressed and removes it on the next phase that is no move;
 * `shown` is held by reference and must outlive the handler.
 */
#include "features/battle/hud/WhileHeld.h"

namespace battle {

void showWhileHeld(gui::Widget& target, gui::Ref<gui::Widget>& shown, std::function<gui::Ref<gui::Widget>()> open) {
    target.onTouch([&shown, open = std::move(open)](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::Move) return;
        shown.remove();
        if (phase == gui::Phase::PushDown) shown = open();
    });
}

} // namespace battle
