/*
 * Turns the back key off, then shows a prompt with one callback that turns it on again and another
 * that quits the engine.
 */
#include "core/QuitQuestion.h"

#include "core/Context.h"
#include "gui/Root.h"

namespace core {
namespace {

constexpr int kQuitQuestion = 6003072;

} // namespace

void askToQuit(Context& context, gui::Root& root) {
    root.setBackKeyEnabled(false);
    context.alerts.showOkTipsView(
        context.texts.getbyKey(kQuitQuestion),
        [answered = gui::Ref<gui::Root>(&root)] {
            // The root may be gone by the time of the answer, so the Ref is tested first.
            if (answered) answered->setBackKeyEnabled(true);
        },
        [&context] { context.engine.quit(); });
}

} // namespace core
