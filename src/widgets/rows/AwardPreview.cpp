/*
 * Builds the strip of award icons that stands beside a held finger. previewWhileHeld gives
 * showWhileHeld a builder that owns the awards; when run, the builder reads where the touch began,
 * lays a modal layer over the running scene and returns it. The strip on that layer is placed by
 * placeBeside from the finger, the number of awards and the screen.
 */
#include "widgets/rows/AwardPreview.h"

#include "core/Context.h"
#include "core/Layers.h"
#include "gui/Gui.h"
#include "widgets/AwardIcons.h"
#include "widgets/WhileHeld.h"

namespace widgets {
namespace {

constexpr auto kPreviewName = "awardPreview";
constexpr auto kGroundName = "awardPreviewGround";
constexpr auto kGround = "newSource/newSource/commonUIRes/BgImg28.png";
constexpr float kIconStep = 95;
constexpr float kIconInset = 40;
constexpr float kRim = 10;
constexpr float kGroundHeight = 100;
constexpr float kGroundScale = 0.7f;
constexpr float kFingerGap = 20;
constexpr float kEdgeGap = 50;
constexpr float kCatcherMargin = 20;

/// Right of the finger, or left of it where the strip would pass the screen's right edge; clear of the top and the
/// bottom.
gui::Vec2 placeBeside(gui::Vec2 finger, float count, gui::Size screen) {
    // The strip is anchored at the middle of its left edge, so x is its left side. Three awards
    // take (95 * 3 + 10) * 0.7 = 206.5: on a screen 960 wide a finger at 800 would bring the end
    // to 1006.5, so x becomes 800 - 192.5 = 607.5.
    const bool passesRight = finger.x + (kIconStep * count + kRim) * kGroundScale > screen.width;
    const float x = passesRight ? finger.x - (kIconStep * count - kRim) * kGroundScale : finger.x + kFingerGap;
    const float y = finger.y + kEdgeGap > screen.height ? finger.y - kEdgeGap
                    : finger.y - kEdgeGap < 0           ? finger.y + kEdgeGap
                                                        : finger.y;
    return {x, y};
}

gui::Ref<gui::Widget> showPreview(core::Context& context, const std::vector<tables::Award>& awards, gui::Vec2 finger) {
    const gui::Size screen = context.engine.screenSize();
    // Over the whole screen, which takes no other touch while the preview stands.
    const auto layer = context.engine.runningScene()->add<gui::Widget>();
    layer->setName(kPreviewName);
    layer->setZ(core::kModalZ);
    const auto catcher = layer->add<gui::Image>();
    catcher->setSize(screen.width + kCatcherMargin, screen.height + kCatcherMargin);
    catcher->setPosition(screen.center());
    catcher->setTouchable(true);

    const auto count = static_cast<float>(awards.size());
    const auto ground = layer->add<gui::Image>(kGround);
    ground->setName(kGroundName);
    ground->setSlices({10, 10, 20, 20});
    ground->setAnchor({0, 0.5f});
    ground->setSize(kIconStep * count + kRim, kGroundHeight);
    ground->setScale(kGroundScale);
    ground->setPosition(placeBeside(finger, count, screen));
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const auto icon = getIconCard(context, awards[index]);
        // An award without an icon leaves a gap, because the step and the strip's width both count
        // awards and not icons. The places are 55, 150, 245 and so on.
        if (!icon) continue;
        icon->setPosition(kIconStep * static_cast<float>(index + 1) - kIconInset, 0);
        ground->addChild(icon);
    }
    return layer;
}

} // namespace

void previewWhileHeld(core::Context& context, gui::Widget& target, std::vector<tables::Award> awards) {
    // The context and the target are captured by reference and must outlive the handler. An empty
    // list gives null, so no layer is built for it.
    showWhileHeld(target, [&context, &target, awards = std::move(awards)]() -> gui::Ref<gui::Widget> {
        return awards.empty() ? nullptr : showPreview(context, awards, target.touchStart());
    });
}

} // namespace widgets
