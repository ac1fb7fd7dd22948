/*
 * Builds the badges, frames, stars and level plates that are laid over icons, and the head icon
 * made from them. The dot, stars and plates come from named styles, which addStyled makes and
 * attaches to their parent, so the code here sets only what depends on the data. get_Hero_Icon
 * puts the image in a holder and hangs the decorations on the image, not on the holder. Frames and
 * head pictures are chosen by path, with a fallback for a number or avatar that has none.
 */
#include "widgets/Decorations.h"

#include "core/Context.h"
#include "engine/Assets.h"
#include "gui/Gui.h"
#include "tables/Avatars.h"
#include "widgets/Figures.h"

namespace widgets {
namespace {

constexpr gui::Tag kEventTitle{3600};
constexpr float kRedSpotInset = 20;
constexpr int kRedSpotZ = 99;
constexpr float kPlateMargin = 20;
constexpr int kMostStars = 11;

gui::Ref<gui::Widget> addStyled(gui::Widget& parent, std::string_view style) {
    const auto child = gui::styled(parent.engine(), style);
    parent.addChild(child);
    return child;
}

} // namespace

gui::Ref<gui::Widget> createRedSpot(gui::Widget& parent) {
    // The tag set below is what finds the badge again. A repeated call returns it as it is,
    // without placing or scaling it anew.
    if (const auto spot = parent.childByTag(kRedSpot).as<gui::Widget>()) return spot;
    const auto spot = addStyled(parent, "badge.dot");
    const gui::Rect bounds = parent.bounds();
    spot->setPosition(bounds.x + bounds.width - kRedSpotInset, bounds.y + bounds.height - kRedSpotInset);
    // Undoes the parent's horizontal scale so that the badge keeps its own size: in a parent
    // scaled to 0.5 it is scaled to 2. A scale of 0 has no inverse and is passed over.
    if (parent.scale().x != 0) spot->setScale(1 / parent.scale().x);
    spot->setTag(kRedSpot);
    spot->setZ(kRedSpotZ);
    return spot;
}

std::string qualityFramePath(int number) {
    const bool exists = (number >= 0 && number <= 7) || number == 30 || number == 40 || number == 50;
    return fmt::format("newSource/newSource/commonResIcon/newArming/quality/{}.png", exists ? number : 0);
}

gui::Ref<gui::Image> getIconKuang(engine::Engine& engine, int number) {
    return engine.make<gui::Image>(qualityFramePath(number));
}

void add_Quality_Icon(gui::Widget& icon, int qualityIndex) {
    // Index 0 gives frame 1, and everything from 6 up gives frame 7, the last of the consecutive
    // frames.
    if (qualityIndex >= 0) icon.addChild(getIconKuang(icon.engine(), std::min(qualityIndex, 6) + 1));
}

void add_Star_Icon(gui::Widget& icon, int stars) {
    if (stars <= 0) return;
    stars = std::min(stars, kMostStars);
    const auto strip = addStyled(icon, "icon.starStrip");
    // The rightmost star is added first, and each later one lands to the left of the one before
    // it.
    for (int fromLeft = stars - 1; fromLeft >= 0; --fromLeft) {
        const auto star = addStyled(*strip, "icon.star");
        // More stars than the strip is wide overlap.
        const float step =
            std::min(star->size().width, (strip->size().width - star->position().x) / static_cast<float>(stars));
        // On a strip 80 wide, with stars 20 wide that start at 0, four stars stand 20 apart, while
        // eight stand 80 / 8 = 10 apart and half cover one another.
        star->setX(star->position().x + step * static_cast<float>(fromLeft));
    }
}

void addArmingGradeIcon(gui::Widget& icon, int level) {
    if (level > 0) addStyled(icon, "icon.strengthening")->setTextOf(kIconLevel, fmt::format("+{}", level));
}

void addIconSuipian(gui::Widget& icon) {
    addStyled(icon, "icon.fragment");
}

void fitPlateToLabel(gui::Widget& plate, const gui::Widget& label) {
    plate.setSize(label.size().width + kPlateMargin, plate.size().height);
}

gui::Ref<gui::Widget> get_Hero_Icon(core::Context& context, std::string_view pic, int stars, std::optional<int> level,
                                    int qualityIndex) {
    const auto holder = context.engine.make<gui::Widget>();
    const auto icon = holder->add<gui::Image>(figureIconPath(context, pic));
    add_Quality_Icon(*icon, qualityIndex);
    add_Star_Icon(*icon, std::max(stars, 1));
    if (level) {
        const auto plate = addStyled(*icon, "icon.level");
        // The text has to be set before the plate is fitted, because the fit measures the label.
        plate->setTextOf(kIconLevel, *level);
        fitPlateToLabel(*plate, *plate->get(kIconLevel));
    }
    return holder;
}

gui::Ref<gui::Widget> createEventCard(engine::Engine& engine, std::string_view titleImage) {
    const auto card = gui::load(engine, "newSource/pveEventCard.json");
    card->setImageOf(kEventTitle, titleImage);
    card->get("titleBar")->setVisible(!titleImage.empty());
    return card;
}

std::string getHeadPic(core::Context& context, std::string_view avatar) {
    const tables::Avatars& avatars = context.tables.headportraitCofig();
    const std::string path = avatars.getHeadPic(avatar);
    return context.engine.assets().exists(path) ? path : avatars.getHeadPic("");
}

gui::Ref<gui::Image> getHeadPicImg(core::Context& context, std::string_view avatar) {
    return context.engine.make<gui::Image>(getHeadPic(context, avatar));
}

} // namespace widgets
