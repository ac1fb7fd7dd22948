#pragma once

namespace core {
struct Context;
}
namespace gui {
class Root;
}

namespace city {

/// What the back key does on a screen that leads out of the game: it asks, and the key rests while it asks.
void askToQuit(core::Context& context, gui::Root& root);

} // namespace city
