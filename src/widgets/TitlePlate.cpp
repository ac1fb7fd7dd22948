/*
 * Hides the dialog's "plate" at once and leaves an exit handler on the cover to show it again.
 */
#include "widgets/TitlePlate.h"

namespace widgets {

void hideTitleUnder(gui::Widget& dialog, engine::Node& cover) {
    const auto title = dialog.find("plate");
    if (!title) return;
    title->setVisible(false);
    cover.onExit([title] {
        if (title) title->setVisible(true);
    });
}

} // namespace widgets
