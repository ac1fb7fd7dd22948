/*
 * Builds a panel over the running scene, fills in the question and wires its two answers, each of
 * which removes the panel.
 */
#include "widgets/Question.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Scene.h"
#include "gui/Gui.h"
#include "widgets/MyPanel.h"

namespace widgets {
namespace {

constexpr gui::Tag kQuestion{3991}, kCancel{3988}, kConfirm{3989};

} // namespace

void askInPanel(core::Context& context, std::string question, std::function<void()> confirmed, std::string view) {
    const auto panel = context.engine.runningScene()->add<MyPanel>(std::move(view));
    panel->removeCloseButton();
    const auto box = panel->curView();
    box->setTextOf(kQuestion, std::move(question));
    box->get(kCancel)->onClick([panel] { panel->removeFromParent(); });
    // The back key goes through the cancel button, so it never runs `confirmed`.
    core::backTaps(*panel, {box->get(kCancel)});
    box->get(kConfirm)->onClick([panel, confirmed = std::move(confirmed)] {
        // Runs while the panel still stands; the removal comes after whatever it does.
        confirmed();
        panel->removeFromParent();
    });
}

} // namespace widgets
