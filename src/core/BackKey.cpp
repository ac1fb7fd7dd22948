/*
 * Binds the back key, either to a list of buttons or to a question about quitting.
 */
#include "core/BackKey.h"

#include <vector>

#include "core/Context.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "gui/Root.h"

namespace core {
namespace {

constexpr int kQuitQuestion = 6003072;

} // namespace

void backTaps(engine::Node& owner, std::initializer_list<engine::Ref<gui::Widget>> buttons) {
    // The list is copied into a vector because the array behind an initializer_list does not
    // outlive the call. Reach is tested at each key press, not here.
    owner.onBackKey([&input = owner.engine().input(), buttons = std::vector(buttons)] {
        for (const auto& button : buttons) {
            if (button && input.reaches(*button)) return button->fire();
        }
    });
}

void askToQuit(Context& context, gui::Root& root) {
    root.setBackKeyEnabled(false);
    context.alerts.showOkTipsView(
        context.texts.getbyKey(kQuitQuestion),
        [answered = gui::Ref<gui::Root>(&root)] {
            // The root may be gone by the time the player answers, hence the test.
            if (answered) answered->setBackKeyEnabled(true);
        },
        [&context] { context.engine.quit(); });
}

} // namespace core
