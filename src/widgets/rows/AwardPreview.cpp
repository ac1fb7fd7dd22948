#include "widgets/rows/AwardPreview.h"

#include "core/Context.h"
#include "core/Layers.h"
#include "gui/Layout.h"
#include "widgets/AwardIcons.h"
#include "widgets/WhileHeld.h"

namespace widgets {
namespace {

constexpr auto kPreviewName = "awardPreview";
constexpr float kIconStep = 95;
constexpr float kRim = 5;
constexpr float kFingerGap = 20;
constexpr float kEdgeGap = 50;

gui::Vec2 placeBeside(gui::Vec2 finger, float width, gui::Size screen) {
    const bool fitsRight = finger.x + kFingerGap + width <= screen.width;
    const float lift = finger.y + kEdgeGap > screen.height ? -kEdgeGap : finger.y < kEdgeGap ? kEdgeGap : 0;
    return {fitsRight ? finger.x + kFingerGap : std::max(0.f, finger.x - kFingerGap - width), finger.y + lift};
}

gui::Ref<gui::Widget> showPreview(core::Context& context, const std::vector<tables::Award>& awards, gui::Vec2 finger) {
    const auto strip = gui::loadInto(*context.engine.runningScene(), "newSource/AwardPreview.json");
    strip->setName(kPreviewName);
    strip->setZ(core::kModalZ);
    strip->setSize(kIconStep * awards.size() + 2 * kRim, strip->size().height);
    strip->setPosition(placeBeside(finger, strip->boundsInParent().width, context.engine.screenSize()));
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const auto icon = getIconCard(context, awards[index]);
        if (!icon) continue;
        icon->setPosition(kRim + kIconStep * (index + 0.5f), 0);
        strip->addChild(icon);
    }
    return strip;
}

} // namespace

void previewWhileHeld(core::Context& context, gui::Widget& target, std::vector<tables::Award> awards) {
    showWhileHeld(target, [&context, &target, awards = std::move(awards)]() -> gui::Ref<gui::Widget> {
        return awards.empty() ? nullptr : showPreview(context, awards, target.touchStart());
    });
}

} // namespace widgets
