/*
 * Asks for a yes or no in a panel over the running scene. Nothing is returned: the answer arrives
 * later, through the handlers on the two buttons.
 */
#include "features/challenges/Question.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Scene.h"
#include "gui/Gui.h"
#include "widgets/MyPanel.h"

namespace challenges {
namespace {

constexpr gui::Tag kQuestion{3991}, kCancel{3988}, kConfirm{3989};

} // namespace

void askInPanel(core::Context& context, std::string question, std::function<void()> confirmed) {
    const auto panel = context.engine.runningScene()->add<widgets::MyPanel>("newSource/newExchange.json");
    panel->removeCloseButton();
    const auto view = panel->curView();
    view->setTextOf(kQuestion, std::move(question));
    view->get(kCancel)->onClick([panel] { panel->removeFromParent(); });
    core::backTaps(*panel, {view->get(kCancel)});
    // The action runs first, while the panel is still in the scene. `confirmed` must hold a
    // function, since calling an empty std::function throws.
    view->get(kConfirm)->onClick([panel, confirmed = std::move(confirmed)] {
        confirmed();
        panel->removeFromParent();
    });
}

} // namespace challenges
