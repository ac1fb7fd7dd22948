/*
 * Puts a strengthening plate on the shared award icon of a piece of equipment. The icon comes from
 * getIconCard, and an empty one is passed straight back to the caller.
 */
#include "widgets/GearIcon.h"

#include "gui/BitmapLabel.h"
#include "gui/Image.h"
#include "widgets/AwardIcons.h"

namespace widgets {
namespace {

constexpr auto kPlate = "newSource/newSource/commonUIRes/newUIres__1/BgImg_20.png";
constexpr auto kFont = "fonts/Num2.fnt";
constexpr float kIconHalf = 44;

} // namespace

gui::Ref<gui::Widget> createArmingIcon(core::Context& context, int templateId, int level) {
    const auto icon = getIconCard(context, {proto::award::ARMING, templateId, 0}, {.counted = false, .isWhole = true});
    if (!icon || level <= 0) return icon;
    const auto plate = icon->add<gui::Image>(kPlate);
    // Measured from the icon's lower left corner at (-44, -44), which puts the plate at (-12,
    // -30).
    plate->setPosition(-kIconHalf + 32, -kIconHalf + 14);
    plate->setZ(2);
    const auto number = plate->add<gui::BitmapLabel>("+" + std::to_string(level), kFont);
    number->setScale(0.5f);
    number->setPosition(0, 0);
    return icon;
}

} // namespace widgets
