#include "features/activities/SignInAward.h"

#include <optional>
#include <string>

#include "core/Context.h"
#include "features/activities/ActivitiesTags.h"
#include "gui/Gui.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/AwardIcons.h"
#include "widgets/Colors.h"
#include "widgets/Writing.h"

namespace activities {
namespace {

using namespace tag;
namespace award = proto::award;

constexpr int kSummoningText = 6003005, kTraitsText = 6003009, kAttributesText = 4000702, kDayText = 6003006;
/// The window with the block of traits, which begins this far below its top; and the form without it, shrunk about
/// the same middle, so that the day's line on the lower edge rises by 62.
constexpr gui::Size kFullForm{480, 304}, kShortForm{391, 180};
constexpr float kTraitsTop = 150;
constexpr float kShortLineX = -165; ///< From the window's middle.
constexpr float kShortTextWidth = 240;
/// Over the page and its day cells.
constexpr int kAwardZ = 10;

/// What the popup shows; nothing is left as the layout has it, and without a heading there is no block of traits.
struct Filling {
    std::string name;
    std::optional<gui::Color> nameColor;
    std::string description;
    std::string heading;
    std::string attributes;
    std::optional<gui::Color> attributesColor;
};

std::optional<Filling> fillingOf(const core::Context& context, const tables::Award& shown) {
    const auto& texts = context.texts;
    const auto counted = [&](int nameText, int descriptionText) {
        return Filling{.name = texts.getbyKey(nameText) + "X" + std::to_string(shown.value),
                       .description = texts.getbyKey(descriptionText)};
    };
    switch (shown.type) {
        case award::SILVER: return counted(1000083, 6003001);
        case award::GOLD: return counted(1000203, 6003002);
        case award::MERIT: return counted(1000089, 6003003);
        case award::GENERAL: {
            const auto* hero = context.tables.getGeneralDataByKey(shown.subValue);
            if (!hero) return std::nullopt;
            return Filling{.name = hero->name,
                           .description = texts.format(kSummoningText, hero->patch, hero->name, hero->name),
                           .heading = texts.getbyKey(kTraitsText) + "：",
                           .attributes = hero->featureDesc,
                           .attributesColor = widgets::getColorForStar(hero->featureDescColor)};
        }
        case award::ITEM: {
            const auto* item = context.tables.getItemDataByKey(shown.subValue);
            if (!item) return std::nullopt;
            return Filling{.name = item->name, .description = item->note};
        }
        case award::ARMING: {
            if (const auto* piece = context.tables.getArmingDataByKey(shown.subValue)) {
                std::string attributes = "需求等级：" + std::to_string(piece->openGrade) + "\n";
                for (const auto& bonus : piece->primarys) attributes += bonus.text + "\n";
                return Filling{.name = piece->name,
                               .nameColor = widgets::getColorForStar(piece->character),
                               .description = piece->note,
                               .heading = texts.getbyKey(kAttributesText) + "：",
                               .attributes = std::move(attributes)};
            }
            // An id that no piece of equipment has is a skill card's.
            const auto* card = context.tables.getSkillCardDataByKey(shown.subValue);
            if (!card) return std::nullopt;
            const auto* effect = card->grade(1);
            return Filling{.name = card->name,
                           .description = card->Star[0].note,
                           .heading = texts.getbyKey(kAttributesText) + "：",
                           .attributes = effect ? effect->note : std::string()};
        }
        default: return std::nullopt;
    }
}

} // namespace

gui::Ref<gui::Widget> showAwardInfo(core::Context& context, gui::Widget& parent, const tables::Award& award, int day) {
    const auto loaded = gui::loadInto(parent, kAwardLayout);
    // The layout's window alone, over the screen's middle: the dimming is for the tips that close at any touch.
    const auto popup = loaded->get(kAwardPanel);
    parent.addChild(popup, kAwardZ);
    loaded->removeFromParent();
    popup->setTouchable(false);
    popup->setSize(kFullForm);

    popup->get(kAwardIcon)->addChild(widgets::getLooKAwardIcon(context, award, true));
    const auto line = widgets::write(*popup, kAwardDay, context.texts.format(kDayText, day));
    line->setVisible(true);
    const auto filling = fillingOf(context, award);
    if (!filling) return popup;
    widgets::write(*popup, kAwardName, filling->name, filling->nameColor);
    widgets::write(*popup, kAwardDescription, filling->description);
    const bool hasTraits = !filling->heading.empty();
    popup->get(kAwardTraitBlock)->setVisible(hasTraits);
    if (hasTraits) {
        popup->get(kAwardTraitBlock)->setY(popup->bounds().top() - kTraitsTop);
        widgets::write(*popup, kAwardHeading, filling->heading);
        widgets::write(*popup, kAwardTraits, filling->attributes, filling->attributesColor);
        return popup;
    }
    popup->setSize(kShortForm);
    popup->get(kAwardDescription)->setSize({kShortTextWidth, 0});
    line->setAnchor({0, 0.5f});
    line->setX(kShortLineX);
    return popup;
}

} // namespace activities
