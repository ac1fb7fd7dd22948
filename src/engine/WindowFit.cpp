#include "engine/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<DesktopRect> WindowFit::of(PixelSize size, const DesktopRect& usable,
                                         const std::optional<WindowFrame>& frame) {
    const auto share = [](int side) { return static_cast<int>(std::floor(static_cast<float>(side) * kUntoldShare)); };
    const WindowFrame around = frame.value_or(WindowFrame{});
    const int roomX = frame ? usable.width - around.left - around.right : share(usable.width);
    const int roomY = frame ? usable.height - around.top - around.bottom : share(usable.height);
    if (roomX <= 0 || roomY <= 0 || (size.width <= roomX && size.height <= roomY)) return std::nullopt;
    const int width = std::min(size.width, roomX);
    const int height = std::min(size.height, roomY);
    // The frame's borders lie outside the window's own rectangle: the room left starts after them.
    const int startX = usable.x + (frame ? around.left : (usable.width - roomX) / 2);
    const int startY = usable.y + (frame ? around.top : (usable.height - roomY) / 2);
    return DesktopRect{startX + (roomX - width) / 2, startY + (roomY - height) / 2, width, height};
}

} // namespace engine
