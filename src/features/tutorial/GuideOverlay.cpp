/*
 * Builds the overlay out of separate pieces: a touch handler on the root's own layout, a dimmed
 * layer with a hole and a pointer effect, and a second finger loaded from its own layout file.
 */
#include "features/tutorial/GuideOverlay.h"

#include "engine/Actions.h"
#include "engine/LeakLayer.h"
#include "engine/armature/Armature.h"
#include "gui/Layout.h"

namespace tutorial {
namespace {

namespace act = engine::act;

constexpr engine::Color kDimming{0, 0, 0, 128};
constexpr float kHoleRadius = 80;

} // namespace

GuideOverlay::GuideOverlay(engine::Engine& engine) : Root(engine, "newSource/guideShade.json") {}

void GuideOverlay::createShade(TouchHandler handler) {
    layout()->onTouch(std::move(handler));
}

void GuideOverlay::createFinger(gui::Vec2 point, float rotation) {
    add<engine::LeakLayer>(kDimming)->setHole(point, kHoleRadius);

    const auto finger = add<engine::Armature>("newSource/effect/guideFingerMov/guidePointer.ExportJson");
    finger->setName("guidePointer");
    finger->setPosition(point);
    finger->setRotation(rotation);
    finger->play();
}

void GuideOverlay::createMoveFinger(gui::Vec2 point1, gui::Vec2 point2) {
    const auto finger = gui::loadInto(*this, "newSource/guideMoveFinger.json");
    finger->setZ(1);
    finger->setPosition(point1);
    // One round takes 2 seconds: 1.5 to slide, 0.2 to fade out, 0.1 to return and 0.2 to fade in,
    // so the way back is not seen.
    finger->run(act::forever(
        act::sequence(act::moveTo(1.5f, point2), act::fadeOut(0.2f), act::moveTo(0.1f, point1), act::fadeIn(0.2f))));
}

} // namespace tutorial
