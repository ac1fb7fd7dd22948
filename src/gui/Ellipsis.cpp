/*
 * Shortens a label's text only when shrinking to the smallest type would not make it fit.
 */
#include "gui/Ellipsis.h"

#include <string>

#include "base/Utf8.h"

namespace gui {

void fitOrCut(Label& label, float width, float smallest) {
    label.setFitWidth(0);
    // The width allowed at full size: for width 100, size 28 and smallest 14 it is 200, which
    // shrinks to 100 at size 14.
    const float room = width * label.style().size / smallest;
    if (label.textSize().width > room) {
        std::u32string kept = base::utf8::decode(label.text());
        do {
            kept.pop_back();
            label.setText(base::utf8::encode(kept + U"…"));
        } while (!kept.empty() && label.textSize().width > room);
    }
    label.setFitWidth(width);
}

} // namespace gui
