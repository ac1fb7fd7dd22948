#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

#include <optional>

namespace engine {

/// A rectangle of the desktop, in the window system's points: x and y from its top left.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

/// Where a window wanted at `size` goes on a display whose usable area is `usable`. Where the window system tells the
/// frame (its title bar and borders), the window and its frame fit inside that area. Where it does not (a compositor
/// that tells neither the frame nor its panels), the window takes at most `kUntoldShare` of each side, which clears a
/// panel and a title bar. A window that fits keeps its size and its place; one that does not shrinks to fit and is
/// centred in the room left. The picture inside is letterboxed to the window's shape, as after any resize.
struct WindowFit {
    static constexpr float kUntoldShare = 0.9f;

    /// Null when the window may stay as it is.
    static std::optional<DesktopRect> of(PixelSize size, const DesktopRect& usable, const std::optional<Insets>& frame);
};

} // namespace engine
