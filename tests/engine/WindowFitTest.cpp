#include <gmock/gmock.h>

#include "engine/Viewport.h"
#include "engine/WindowFit.h"

namespace engine {
namespace {

/// What a compositor tells of an output: its size in points, its pixels shared by its scale.
DesktopRect outputOf(PixelSize pixels, int scale) {
    return {0, 0, pixels.width / scale, pixels.height / scale};
}

/// The title bar that the window's decoration draws above it where the window system tells no frame.
constexpr int kDrawnTitleBar = 24;

TEST(WindowFitTest, AWindowAndItsFrameFitTheUsableAreaAndThePictureIsLetterboxedInside) {
    const Insets titleBar{.left = 1, .top = 20, .right = 1, .bottom = 1};
    const struct {
        const char* what;
        PixelSize wanted;
        DesktopRect usable;
        std::optional<Insets> frame;
        std::optional<DesktopRect> placed;
    } cases[]{
        {"a frame on a display as small as the game",
         {960, 640},
         {0, 0, 960, 640},
         titleBar,
         DesktopRect{1, 20, 958, 619}},
        {"the wide window there", {1136, 640}, {0, 0, 960, 640}, titleBar, DesktopRect{1, 20, 958, 619}},
        {"a panel at the top", {1136, 640}, {0, 30, 1136, 610}, titleBar, DesktopRect{1, 50, 1134, 589}},
        {"room enough", {1136, 640}, {0, 0, 1920, 1080}, titleBar, std::nullopt},
        {"a frame not drawn yet", {1136, 640}, {0, 0, 1136, 640}, Insets{}, std::nullopt},
        // Under Wayland the usable area is the whole output, in points at any scale.
        {"an untold frame", {1136, 640}, {0, 0, 1136, 640}, std::nullopt, DesktopRect{57, 32, 1022, 576}},
        {"an untold frame on a small output",
         {1136, 640},
         {0, 0, 960, 640},
         std::nullopt,
         DesktopRect{48, 32, 864, 576}},
        {"an untold frame with room enough", {1136, 640}, {0, 0, 1920, 1080}, std::nullopt, std::nullopt},
        // The window's size is in points too: at scale 2 a 1920 x 1080 output holds 960 x 540 of them.
        {"an output of 1920 x 1080 pixels at scale 2",
         {1136, 640},
         outputOf({1920, 1080}, 2),
         std::nullopt,
         DesktopRect{48, 27, 864, 486}},
        {"the same output at scale 1", {1136, 640}, outputOf({1920, 1080}, 1), std::nullopt, std::nullopt},
        {"an output of 3840 x 2160 pixels at scale 2",
         {1136, 640},
         outputOf({3840, 2160}, 2),
         std::nullopt,
         std::nullopt},
        {"a desktop of 960 x 640 at scale 2",
         {1136, 640},
         outputOf({1920, 1280}, 2),
         std::nullopt,
         DesktopRect{48, 32, 864, 576}},
    };
    for (const auto& [what, wanted, usable, frame, placed] : cases) {
        SCOPED_TRACE(what);
        const auto fit = WindowFit::of(wanted, usable, frame);
        EXPECT_EQ(fit, placed);
        if (!fit) continue;
        const Insets around = frame.value_or(Insets{});
        EXPECT_GE(fit->x - around.left, static_cast<float>(usable.x));
        EXPECT_GE(fit->y - around.top, static_cast<float>(usable.y));
        EXPECT_LE(fit->x + fit->width + around.right, static_cast<float>(usable.x + usable.width));
        EXPECT_LE(fit->y + fit->height + around.bottom, static_cast<float>(usable.y + usable.height));
        if (!frame) {
            EXPECT_GE(fit->y - usable.y, kDrawnTitleBar) << "the title bar lies inside the output too";
        }
        // The game is 640 high and 960 to 1136 wide: the whole picture stands inside the window.
        const float width = std::clamp(640.0f * fit->width / fit->height, 960.0f, 1136.0f);
        const Viewport view = Viewport::fit({width, 640}, {fit->width, fit->height});
        EXPECT_GE(view.left, 0);
        EXPECT_GE(view.top, 0);
        EXPECT_LE(view.left + view.size.width, fit->width);
        EXPECT_LE(view.top + view.size.height, fit->height);
    }
}

} // namespace
} // namespace engine
