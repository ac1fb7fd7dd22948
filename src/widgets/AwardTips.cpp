/*
 * Opens a tips window for an award and hooks that up to a tap on an icon. The kind and id are
 * first turned into a plain `Description`, by the currency list or by the record of a hero, item,
 * gear or skill card. `newTipsInit` then writes it into the layout and stretches the window to
 * fit, so a new kind of award needs only a new description.
 */
#include <algorithm>
#include <array>

#include "core/Context.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/AwardIcons.h"
#include "widgets/AwardTipsTags.h"
#include "widgets/Colors.h"
#include "widgets/TipsPanel.h"
#include "widgets/Writing.h"

namespace widgets {
namespace {

using namespace tag::awardTips;
namespace award = proto::award;

constexpr int kTextSummoning = 6003005;
constexpr int kTextTraits = 6003009;
constexpr int kTextAttributes = 4000702;

constexpr float kSectionGap = 22;
constexpr float kBottomMargin = 26;

// A currency is described by its kind alone, with two text ids and no record.
struct Currency {
    int kind;
    int titleText;
    int bodyText;
};
constexpr std::array<Currency, 8> kCurrencies{{
    {award::SILVER, 1000083, 6003001},
    {award::GOLD, 1000203, 6003002},
    {award::MERIT, 1000089, 6003003},
    {award::ATTACK_TOKEN, 1000205, 6003068},
    {award::INTEGRAL, 6003074, 6003075},
    {award::SPAR, 5000048, 5000083},
    {award::EXP, 1000089, 6003069},
    {award::SILVER_DRAW_CARD, 1000090, 6003070},
}};

/// Without a header there is no second section; a colour that is left out is the layout's.
struct Description {
    std::string title{};
    std::string body{};
    int headerText = 0;
    std::string value{};
    std::optional<gui::Color> titleColor{};
    std::optional<gui::Color> valueColor{};
};

Description describe(const tables::HeroTemplate& hero, const core::LanguageManager& texts) {
    return {.title = hero.name,
            .body = texts.format(kTextSummoning, hero.patch, hero.name, hero.name),
            .headerText = kTextTraits,
            .value = hero.featureDesc,
            .valueColor = getColorForStar(hero.featureDescColor)};
}

Description describe(const tables::Equipment& piece) {
    // Each bonus gets a line of its own under the required level, so the label grows with the
    // number of bonuses.
    std::string value = "需求等级：" + std::to_string(piece.openGrade) + '\n';
    for (const auto& bonus : piece.primarys) value += bonus.text + '\n';
    return {.title = piece.name,
            .body = piece.note,
            .headerText = kTextAttributes,
            .value = value,
            .titleColor = getColorForStar(piece.character)};
}

Description describe(const tables::SkillCard& card) {
    // The first two stairs are read without a check, so a card must have both. The first holds the
    // introduction and the second the effect.
    const std::string& introduction = card.Stairs[0].note;
    const std::string& effect = card.Stairs[1].note;
    // Without an introduction the effect moves up into the body and the second section stays away.
    if (introduction.empty()) return {.title = card.name, .body = effect};
    return {.title = card.name, .body = introduction, .headerText = kTextAttributes, .value = effect};
}

// Currencies are matched first, whatever the id. A record counts only when the kind fits too,
// because the same number may exist in several tables. For ARMING, gear wins over a skill card. If
// nothing matches, the description is empty and the window still opens.
Description describe(const core::Context& context, int kind, int id) {
    const tables::Tables& tables = context.tables;
    if (const auto currency = std::ranges::find(kCurrencies, kind, &Currency::kind); currency != kCurrencies.end())
        return {context.texts.getbyKey(currency->titleText), context.texts.getbyKey(currency->bodyText)};
    if (const auto* hero = tables.getGeneralDataByKey(id); hero && kind == award::GENERAL)
        return describe(*hero, context.texts);
    if (const auto* item = tables.getItemDataByKey(id); item && kind == award::ITEM) return {item->name, item->note};
    if (const auto* piece = tables.getArmingDataByKey(id); piece && kind == award::ARMING) return describe(*piece);
    if (const auto* card = tables.getSkillCardDataByKey(id);
        card && (kind == award::ARMING || kind == award::SKILLCARD))
        return describe(*card);
    return {};
}

/// The labels hang from the window's upper edge, and the window ends below the last of them.
void newTipsInit(gui::Widget& window, const Description& description, const core::LanguageManager& texts) {
    write(window, kTitle, description.title, description.titleColor);
    float bottom = write(window, kBody, description.body)->boundsInParent().y;
    // Keeps the window from becoming smaller than its layout. With a height of 200 and a lower
    // edge at -100, a body ending at -40 is taken as ending at -74, which gives 100 + 74 + 26 =
    // 200 again. A body ending at -150 gives 276.
    bottom = std::min(bottom, window.bounds().y + kBottomMargin);
    if (description.headerText != 0) {
        const auto section = window.get("section");
        section->setVisible(true);
        section->setY(bottom - kSectionGap);
        write(window, kHeader, texts.getbyKey(description.headerText) + "：");
        // The value label is placed relative to the section, so the section's own position is
        // added to get back to window coordinates.
        bottom = section->position().y +
                 write(window, kValue, description.value, description.valueColor)->boundsInParent().y;
    }
    // Done last, as the positions above are measured against the layout's original size.
    window.setSize(window.size().width, window.size().height / 2 - bottom + kBottomMargin);
}

} // namespace

gui::Ref<TipsPanel> createNewTips(core::Context& context, int kind, int templateId) {
    const auto tips = TipsPanel::open(context.engine, "newSource/RegistrationItemInfo.json");
    if (!tips) return {};
    // The award has no value here, since the tips describe the thing and not an amount.
    tips->get(kIcon)->addChild(getLooKAwardIcon(context, {static_cast<tables::AwardType>(kind), templateId}, true));
    newTipsInit(*tips->get(kBackground), describe(context, kind, templateId), context.texts);
    return tips;
}

// The icon carries the kind as its tag and the id as its name, so both can be read back from the
// widget. The tap keeps a reference to the context, which must therefore outlive the icon.
void showTemplateIdTips(core::Context& context, gui::Widget& icon, int kind, int templateId) {
    icon.setTag(kind);
    if (templateId != 0) icon.setName(std::to_string(templateId));
    icon.onTap([&context, kind, templateId] { createNewTips(context, kind, templateId); });
}

} // namespace widgets
