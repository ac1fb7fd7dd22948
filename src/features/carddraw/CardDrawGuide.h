#pragma once

#include "gui/Widget.h"

namespace carddraw {

class CardDraw;

/// What the guides may use of the altar: nothing else of it is theirs to read.
///
/// A target is empty while the altar is not open. The altar shuts its touch gate (`core::Guide::addGate`) while a guide
/// runs, and calls `core::Guide::screenReady` when it has opened and when a reveal has ended (its books back at their
/// size and the OK button touchable).
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// The book of the one diamond draw, and the altar's close button.
Target diamondOneBook(const CardDraw& draw);
Target closeButton(const CardDraw& draw);
/// The OK button of the result view, once a reveal has ended; empty before.
Target okButton(const CardDraw& draw);
/// From a tap on a book to the return to the books: the price asked, the draw sent, its reveal or its result shown. A
/// tap that sends nothing (too few diamonds) leaves it false; the price's question calls `core::Guide::screenReady` as
/// it closes.
bool isDrawing(const CardDraw& draw);
/// Takes the altar away at once, with its pictures.
void closeAltar(CardDraw& draw);
/// Keeps the books and the close button from being tapped, but by the guide's overlay; or lets them be again.
void restrictAltar(CardDraw& draw, bool restricted);

} // namespace guide
} // namespace carddraw
