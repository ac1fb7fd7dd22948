/*
 * Works out the room a window has on a display and, when it is larger than that room, a smaller
 * rectangle centred in it. Nothing is kept between calls.
 */
#include "engine/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<DesktopRect> WindowFit::of(PixelSize size, const DesktopRect& usable,
                                         const std::optional<Insets>& frame) {
    const auto share = [](int side) { return static_cast<int>(std::floor(static_cast<float>(side) * kUntoldShare)); };
    const Insets around = frame.value_or(Insets{});
    const auto whole = [](float side) { return static_cast<int>(std::ceil(side)); };
    // Borders round up, so the room is never overstated: a usable width of 1000 with borders of
    // 1.5 on both sides leaves 996.
    const int roomX = frame ? usable.width - whole(around.left) - whole(around.right) : share(usable.width);
    const int roomY = frame ? usable.height - whole(around.top) - whole(around.bottom) : share(usable.height);
    if (roomX <= 0 || roomY <= 0 || (size.width <= roomX && size.height <= roomY)) return std::nullopt;
    const int width = std::min(size.width, roomX);
    const int height = std::min(size.height, roomY);
    // The frame's borders lie outside the window's own rectangle: the room left starts after them.
    const int startX = usable.x + (frame ? whole(around.left) : (usable.width - roomX) / 2);
    const int startY = usable.y + (frame ? whole(around.top) : (usable.height - roomY) / 2);
    // A side that fits keeps its length but is centred too.
    return DesktopRect{startX + (roomX - width) / 2, startY + (roomY - height) / 2, width, height};
}

} // namespace engine
