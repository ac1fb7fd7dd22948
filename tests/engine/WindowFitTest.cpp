#include <gmock/gmock.h>

#include "engine/Viewport.h"
#include "engine/WindowFit.h"

namespace engine {
namespace {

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
