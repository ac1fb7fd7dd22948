/*
 * Ties a shown widget to a touch: a push opens it, and any later phase other than a move removes
 * it. The shorter form supplies its own handle for the longer one.
 */
#include "widgets/WhileHeld.h"

#include <memory>

#include "engine/Engine.h"
#include "gui/ClickSound.h"

namespace widgets {

void showWhileHeld(gui::Widget& target, gui::Ref<gui::Widget>& shown, std::function<gui::Ref<gui::Widget>()> open,
                   bool clicks) {
    // `shown` is held by reference, so the caller's handle must outlive this handler.
    target.onTouch([&shown, open = std::move(open), clicks](gui::Phase phase, const gui::Sender& sender) {
        if (phase == gui::Phase::Move) return;
        if (clicks && sender) sender->engine().service<gui::ClickSound>().due();
        // Runs on a push too, so a repeated push replaces what is shown instead of adding a
        // second.
        shown.remove();
        if (phase == gui::Phase::PushDown) shown = open();
    });
}

void showWhileHeld(gui::Widget& target, std::function<gui::Ref<gui::Widget>()> open) {
    // The handle lives as long as the handler, which holds it through `open`.
    auto shown = std::make_shared<gui::Ref<gui::Widget>>();
    showWhileHeld(target, *shown, [shown, open = std::move(open)] { return open(); });
}

} // namespace widgets
