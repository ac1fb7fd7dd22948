/*
 * Turns an award into a label, an icon or a complete icon card. The icon paths all pass through a
 * `Look`, which is worked out from the award's kind and the static tables and only then made into
 * widgets. Currencies come from one constant table; heroes, gear, items and weapons come from
 * their records. `getTipsIconCard` builds on `getIconCard` and relies on the icon being the
 * holder's first child.
 */
#include "widgets/AwardIcons.h"

#include "core/Context.h"
#include "gui/Gui.h"
#include "tables/Equipment.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/Decorations.h"
#include "widgets/TipsPanel.h"

namespace widgets {
namespace {

using namespace proto::award;

constexpr int kHeroText = 1000097;
constexpr int kSkillCardText = 6000122;
constexpr int kEquipmentText = 1000098;
constexpr int kFragmentsText = 1000096;
/// The smallest an icon's count is drawn, as a share of a full-size icon's.
constexpr float kLegibleCount = 0.9f;

// A `labelText` of 0 means the kind has no label of its own, and an empty picture that no picture
// is named here.
struct Resource {
    AwardType kind;
    int labelText = 0;
    std::string_view picture;
};

constexpr Resource kResources[]{
    {GOLD, 1000023, "diamond"},
    {SILVER, 1000083, "gold"},
    {MERIT, 1000084, "exploit"},
    {PRESTIGE, 1000085},
    {ATTACK_TOKEN, 1000086, "tili"},
    {RUSH_TOKEN, 1000087},
    {HONOR, 1000088},
    {EXP, 1000089, "experience"},
    {SILVER_DRAW_CARD, 1000090, "Lottery"},
    {ACTIVE_DRAW_CARD, 1000091},
    {REGISTER_DRAW_CARD, 1000092},
    {SKILL_CARD_COLUMN, 1000093},
    {STORAGE_COLUMN, 1000094},
    {GEN_COLUMN, 1000095},
    {BOND, 1000023, "diamond"},
    {DRAW_AWARD, 6000120},
    {SPAR, 6000121, "spar"},
    {INTEGRAL, 0, "exploit"},
};

// A kind outside the list comes back with no text and no picture, so callers need no separate
// check.
Resource resourceOf(AwardType kind) {
    const auto* found = std::ranges::find(kResources, kind, &Resource::kind);
    return found == std::end(kResources) ? Resource{kind} : *found;
}

// Without a `frame` no frame is drawn, which differs from frame 0. `comesInFragments` marks the
// icon as a fragment unless the caller asks for a whole one; `isAlwaysFragment` does so
// regardless.
struct Look {
    std::string picture;
    std::optional<int> frame;
    bool comesInFragments = false;
    bool isAlwaysFragment = false;
};

Look lookOfResource(AwardType kind, bool framed) {
    constexpr auto kFolder = "newSource/newSource/commonResIcon/";
    // This kind is framed even when the caller did not ask, so it also takes the 120 picture below
    // instead of the 80 one.
    framed |= kind == SILVER_DRAW_CARD;
    const auto frame = framed ? std::optional(1) : std::nullopt;
    // Must come before the lookup, since the list holds no picture for this kind and the empty
    // check would drop it.
    if (kind == PRESTIGE) return {fmt::format("{}item71.png", kFolder), frame};
    const std::string_view picture = resourceOf(kind).picture;
    // No picture means no frame either, even when one was asked for.
    if (picture.empty()) return {};
    return {fmt::format("{}commonResIcon_{}_{}.png", kFolder, picture, framed ? 120 : 80), frame};
}

Look lookOf(const tables::Tables& tables, const tables::Award& award, bool framed) {
    const int id = award.subValue;
    switch (award.type) {
        case GENERAL:
            if (const auto* hero = tables.getGeneralDataByKey(id)) return {hero->iconPath(), hero->patch, true};
            return {};
        case ARMING:
            // Gear and skill cards share this kind. Gear is tried first, so an id found in both
            // tables shows the gear; `getLooKAwardLabel` keeps the same order.
            if (const auto* gear = tables.getArmingDataByKey(id)) return {gear->iconPath(), gear->character};
            if (const auto* card = tables.getSkillCardDataByKey(id)) return {card->iconPath(), 0, true};
            return {};
        case ITEM:
            if (const auto* item = tables.getItemDataByKey(id))
                return {item->iconPath(), item->quite, false, item->hasCompoundMark};
            return {};
        case ARTIFACT: {
            // A weapon that the table lacks, and so our art, stands in the frame of quality 0.
            const auto* weapon = tables.shenqiConfig().find(id);
            return weapon ? Look{weapon->iconPath(), weapon->quality} : Look{{}, 0};
        }
        default: return lookOfResource(award.type, framed);
    }
}

/// On an icon card, the two kinds that travel only in previews have no frame.
Look cardLookOf(const tables::Tables& tables, const tables::Award& award) {
    if (award.type == PRESTIGE || award.type == BOND) return {};
    // Keeps the picture and drops the quality frame.
    if (award.type == ARTIFACT) return {lookOf(tables, award, true).picture};
    // A known skill card is shown bare, with neither frame nor fragment mark. Everything else, an
    // unknown card included, goes through `lookOf`.
    const auto* card = award.type == SKILLCARD ? tables.getSkillCardDataByKey(award.subValue) : nullptr;
    return card ? Look{card->iconPath()} : lookOf(tables, award, true);
}

gui::Ref<gui::Image> iconOf(engine::Engine& engine, const Look& look) {
    const auto icon = engine.make<gui::Image>(look.picture);
    if (look.frame) icon->addChild(getIconKuang(engine, *look.frame));
    return icon;
}

// `value` counts fragments, and `patch` of them make one whole. With a patch of 10, a value of 20
// reads as x2 of the whole, while 15 reads as x15 with the fragment text added. `patch` is a
// divisor and must not be 0.
std::string wholesOrFragments(const core::LanguageManager& texts, int kindText, const std::string& name,
                              std::int64_t value, int patch) {
    const std::string head = fmt::format("{}[{}]", texts.getbyKey(kindText), name);
    if (value % patch == 0) return fmt::format("{}x{}", head, value / patch);
    return fmt::format("{}{}x{}", head, texts.getbyKey(kFragmentsText), value);
}

} // namespace

std::string getLooKAwardLabel(core::Context& context, const tables::Award& award) {
    const auto& [kind, id, value] = award;
    const auto& texts = context.texts;
    // A kind with its own text is done here and its id is ignored. The others need a record of
    // their kind; without one the label ends up empty.
    if (const int text = resourceOf(kind).labelText) return fmt::format("{}:{}", texts.getbyKey(text), value);
    if (const auto* hero = kind == GENERAL ? context.tables.getGeneralDataByKey(id) : nullptr) {
        return wholesOrFragments(texts, kHeroText, hero->name, value, hero->patch);
    }
    if (const auto* gear = kind == ARMING ? context.tables.getArmingDataByKey(id) : nullptr) {
        return fmt::format("{}[{}]x{}", texts.getbyKey(kEquipmentText), gear->name, value);
    }
    if (const auto* card = kind == ARMING ? context.tables.getSkillCardDataByKey(id) : nullptr) {
        return wholesOrFragments(texts, kSkillCardText, card->name, value, card->patch);
    }
    const auto* item = kind == ITEM ? context.tables.getItemDataByKey(id) : nullptr;
    return item ? fmt::format("{}:{}", item->name, value) : "";
}

gui::Ref<gui::Image> getLooKAwardIcon(core::Context& context, const tables::Award& award, bool framed) {
    return iconOf(context.engine, lookOf(context.tables, award, framed));
}

std::string getLooKAwardIconPath(core::Context& context, const tables::Award& award, bool framed) {
    return lookOf(context.tables, award, framed).picture;
}

gui::Ref<gui::Widget> getIconCard(core::Context& context, const tables::Award& award, IconOptions options) {
    // Checked before anything is built, so callers must expect an empty handle for this one case.
    // Other unknown ids still give a holder, with an icon that has no picture.
    if (award.type == GENERAL && !context.tables.getGeneralDataByKey(award.subValue)) {
        context.toasts.create(fmt::format("不存在的武将：ID{}", award.subValue));
        return {};
    }
    const Look look = cardLookOf(context.tables, award);
    const auto holder = context.engine.make<gui::Widget>();
    holder->setScale(options.scale);
    const auto icon = iconOf(context.engine, look);
    holder->addChild(icon);
    if (look.isAlwaysFragment || (look.comesInFragments && !options.isWhole)) addIconSuipian(*icon);
    if (options.counted) {
        const auto plate = gui::styled(context.engine, "icon.count");
        plate->setTextOf("countLabel", fmt::format("x{}", award.value));
        // A single digit keeps the square plate.
        if (std::to_string(award.value).size() > 1) fitPlateToLabel(*plate, *plate->get("countLabel"));
        // The plate inherits the holder's scale through the icon, so it is enlarged to make up for
        // it: at 0.6 it grows by 0.9 / 0.6 = 1.5 and is drawn at 0.9. The test for a scale above 0
        // also keeps the division valid.
        if (options.scale > 0 && options.scale < kLegibleCount)
            plate->setScale(plate->scale().x * kLegibleCount / options.scale);
        icon->addChild(plate);
    }
    return holder;
}

gui::Ref<gui::Widget> getTipsIconCard(core::Context& context, const tables::Award& award, bool withTips, bool isWhole,
                                      float scale) {
    // A value of 0 stands for the thing itself rather than an amount, so it drops the count and
    // the fragment mark of a hero or a card.
    const auto holder = getIconCard(
        context, award, {.counted = award.value != 0, .isWhole = isWhole || award.value == 0, .scale = scale});
    if (!holder || !withTips) return holder;
    // For other kinds the tips get id 0, which `showTemplateIdTips` takes as no template and so
    // leaves the icon's name as it is.
    const bool hasTemplate =
        award.type == GENERAL || award.type == ARMING || award.type == ITEM || award.type == SKILLCARD;
    // The tap goes on the icon, not on the holder around it.
    showTemplateIdTips(context, *holder->children().front().as<gui::Widget>(), award.type,
                       hasTemplate ? award.subValue : 0);
    return holder;
}

} // namespace widgets
