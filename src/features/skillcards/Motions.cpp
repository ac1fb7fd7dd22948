/*
 * Moves a panel up into its place and plays light effects over a card, reporting back through
 * callbacks. An effect that cannot be created is skipped and its follow-up runs at once, so a
 * caller's chain goes on without it. flyToCard ends in burstOn.
 */
#include "features/skillcards/Motions.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "widgets/Effects.h"

namespace skillcards {

// The position at the call is taken as the place to end at, so the panel must already stand there.
// With a rest y of 300 and a screen 640 high it starts at -340.
void slideIn(gui::Widget& panel, std::function<void()> arrived) {
    const gui::Vec2 rest = panel.position();
    panel.setPosition(rest.x, rest.y - panel.engine().screenSize().height);
    panel.run(engine::act::sequence(engine::act::moveTo(0.2f, rest), engine::act::call([arrived = std::move(arrived)] {
                                        if (arrived) arrived();
                                    })));
}

void burstOn(core::Context& context, const gui::Ref<gui::Widget>& card, std::function<void()> done) {
    if (!card.isRunning()) return;
    const auto burst = widgets::createEffect(context, "shengJi", {.removeWhenDone = true, .endCall = done});
    if (!burst) return done ? done() : void();
    burst->setScale(2);
    burst->setBlend(engine::Blend::Additive);
    burst->setPosition(card->position());
    card->parent()->addChild(burst, 10);
}

void flyToCard(core::Context& context, gui::Widget& button, float rotation, const gui::Ref<gui::Widget>& card,
               std::function<void()> landed) {
    // Runs after this function has returned, so it holds the card and the callback by value.
    const auto land = [&context, card, landed] { burstOn(context, card, landed); };
    const auto flight = widgets::createEffect(context, "shengJi_feiGuang", {.removeWhenDone = true});
    if (!flight) return land();
    flight->setScale(3.5f);
    flight->setRotation(rotation);
    flight->setBlend(engine::Blend::Additive);
    flight->onFrameEvent([land](std::string_view event) {
        if (event == "nextFX") land();
    });
    flight->setPosition(button.position());
    button.parent()->addChild(flight, 10);
}

} // namespace skillcards
