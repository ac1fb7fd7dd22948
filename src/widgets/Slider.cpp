/*
 * Moves a panel between its rest and a point beyond one screen edge, and folds or unfolds a ribbon
 * with its label. Every movement first stops what the widget was running, so a new one can start
 * midway through another and goes on from where the widget is.
 */
#include "widgets/Slider.h"

#include "engine/Actions.h"
#include "engine/Engine.h"

namespace widgets {
namespace {

namespace act = engine::act;

constexpr float kStep = Slider::kStep;
constexpr float kTitleFade = 0.2f;
constexpr float kOvershoot = Slider::kOvershoot;
constexpr float kBeyondSide = 50;
constexpr float kBeyondBottom = 100;
constexpr float kSwollen = 1.1f;
constexpr float kShrunk = 0.1f;

} // namespace

// The rest is read here once, so the panel must stand at its final place when the slider is made.
Slider::Slider(gui::Widget& screen, gui::Tag tag, gui::Vec2 outward)
    : panel(screen.get(tag)), rest(panel->position()), outward(outward) {}

gui::Vec2 Slider::outOfSight() const {
    const gui::Size screen = panel->engine().screenSize();
    // Places count from the middle of the screen: at a height of 640, down ends at -320 - 100 =
    // -420.
    if (outward == kDown) return {rest.x, -screen.height / 2 - kBeyondBottom};
    return {outward.x * (screen.width / 2 + kBeyondSide), rest.y};
}

void Slider::slideIn() const {
    panel->stopAllActions();
    // Goes past the rest, away from the edge, then back: a left panel resting at x = -300 passes
    // through -290.
    panel->run(act::sequence(act::moveTo(kStep, rest - outward * kOvershoot), act::moveTo(kStep, rest)));
}

void Slider::slideInFromBeyond(float further) const {
    panel->stopAllActions();
    panel->run(act::sequence(act::moveTo(kStep, outOfSight() + outward * further), act::moveTo(kStep, rest)));
}

void Slider::slideOut(float lead) const {
    panel->stopAllActions();
    panel->run(act::sequence(act::moveTo(kStep, rest - outward * lead), act::moveTo(kStep, outOfSight())));
}

void fold(gui::Widget& ribbon, gui::Widget& label) {
    play(ribbon,
         act::sequence(act::scaleTo(kStep, kSwollen, 1), act::scaleTo(kStep, kShrunk, 1), act::fadeTo(kTitleFade, 0)));
    play(label, act::fadeTo(kStep, 0));
}

void unfold(gui::Widget& ribbon, gui::Widget& label) {
    play(ribbon, act::sequence(act::fadeIn(kTitleFade), act::scaleTo(kStep, kSwollen, 1), act::scaleTo(kStep, 1, 1)));
    // Waits through the ribbon's fade and swelling, 0.45 s, then appears during its last step, so
    // both end at 0.7 s.
    play(label, act::sequence(act::delay(kTitleFade + kStep), act::fadeIn(kStep)));
}

void play(gui::Widget& widget, const engine::Action& action) {
    widget.stopAllActions();
    widget.run(action);
}

} // namespace widgets
