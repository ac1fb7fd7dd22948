#pragma once

#include <functional>

#include "gui/Widget.h"

namespace core {
struct Context;
}

/// The movements and effects that the card's screens share.
namespace skillcards {

/// The panel rises from below the screen to its place.
void slideIn(gui::Widget& panel, std::function<void()> arrived = {});
/// A burst of light over the card; `done` runs when it has faded, or at once without the effect.
void burstOn(core::Context& context, const gui::Ref<gui::Widget>& card, std::function<void()> done = {});
/// A streak of light flies from the button and bursts over the card; `landed` runs when the burst has faded. Both may
/// have gone by then: nothing runs for a card that has.
void flyToCard(core::Context& context, gui::Widget& button, float rotation, const gui::Ref<gui::Widget>& card,
               std::function<void()> landed);

} // namespace skillcards
