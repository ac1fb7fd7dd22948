#include "gui/Ellipsis.h"

#include <string>

namespace gui {
namespace {

constexpr std::string_view kEllipsis = "…";

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

void fitOrCut(Label& label, float width, float smallest) {
    label.setFitWidth(0);
    const float room = width * label.style().size / smallest;
    if (label.textSize().width > room) {
        const std::string whole = label.text();
        std::size_t end = whole.size();
        std::string cut;
        do {
            do --end;
            while (end > 0 && isContinuation(whole[end]));
            cut = whole.substr(0, end);
            cut += kEllipsis;
            label.setText(cut);
        } while (end > 0 && label.textSize().width > room);
    }
    label.setFitWidth(width);
}

} // namespace gui
