#pragma once

#include <initializer_list>

#include "engine/Ref.h"

namespace engine {
class Node;
}
namespace gui {
class Root;
class Widget;
} // namespace gui

namespace core {

struct Context;

// The back key goes to the topmost shown node that listens (`engine::Node::onBackKey`), so a window that opens over
// another answers it first and hands it back when it closes. Popups and panels listen from the start.

/// Makes the back key on `owner` tap the first of the buttons that a tap could reach now, as the player would; when
/// none can be reached, the key does nothing, and nothing beneath `owner` hears it either.
void backTaps(engine::Node& owner, std::initializer_list<engine::Ref<gui::Widget>> buttons);

/// What the back key does on a screen that leads out of the game: it asks, and the key rests while it asks.
void askToQuit(Context& context, gui::Root& root);

} // namespace core
