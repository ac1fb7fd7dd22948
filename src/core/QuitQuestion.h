#pragma once

namespace gui {
class Root;
}

namespace core {

struct Context;

/// What the back key does on a screen that leads out of the game: it asks, and the key rests while it asks.
void askToQuit(Context& context, gui::Root& root);

} // namespace core
