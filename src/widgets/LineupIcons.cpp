/*
 * Turns the heroes and skill cards of a battle lineup into award icons with frames and stars, and
 * sets them out in two centred rows. showFormation collects one handle for each place and card,
 * empty where no icon could be made, and showIcons decides whether an empty one leaves a gap or
 * the row closes up. The returned lists keep the lineup's order and its empty handles, so an index
 * there still matches the record.
 */
#include "widgets/LineupIcons.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/Context.h"
#include "engine/Actions.h"
#include "gui/BitmapLabel.h"
#include "gui/Label.h"
#include "protocol/battle.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace widgets {
namespace {

namespace act = engine::act;

/// At the icon's top-right corner and small: at its middle and larger the digits hide the face.
constexpr auto kStarsFont = "fonts/Num1.fnt";
constexpr gui::Vec2 kStarsPlace{24, 24};
constexpr int kStarsZ = 50;
constexpr float kStarsScale = 0.45f;

} // namespace

gui::Ref<gui::Widget> lineupHeroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero) {
    // The lowest integer has no positive twin, so it names no hero.
    if (hero.generalid() == std::numeric_limits<int>::min()) return {};
    // A negative id names the same template as its positive twin: -105 looks up 105.
    const int templateId = std::abs(hero.generalid());
    // A hero that the tables lack is named by the icon's own toast, and leaves its place empty.
    const auto icon = getIconCard(context, {proto::award::GENERAL, templateId, 0}, {.counted = false, .isWhole = true});
    // Looked up after the icon is made, so that an unknown hero still brings up the toast before
    // the empty handle is returned.
    const tables::HeroTemplate* kind = context.tables.getGeneralDataByKey(templateId);
    if (!icon || !kind) return {};
    add_Quality_Icon(*icon, context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersgrade()));
    add_Star_Icon(*icon, kind->initstar);
    return icon;
}

gui::Ref<gui::Widget> lineupCardIcon(core::Context& context, const proto::battle::BattleSkillCard& card) {
    const tables::SkillCard* kind = context.tables.getSkillCardDataByKey(card.cardid());
    // Unlike an unknown hero, an unknown card stops here, before getIconCard is called for it.
    if (!kind) return {};
    const auto icon =
        getIconCard(context, {proto::award::SKILLCARD, card.cardid(), 0}, {.counted = false, .isWhole = true});
    if (!icon) return {};
    // The frame of the grade itself; a grade below the first, which only a damaged record holds, has none.
    add_Quality_Icon(*icon, std::max(card.grade(), 0) - 1);
    add_Star_Icon(*icon, kind->initstar);
    return icon;
}

gui::Ref<gui::Widget> formationHeroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero,
                                        bool digitStars) {
    const auto icon = lineupHeroIcon(context, hero);
    // The first star goes without a mark, so a hero with three reads "+2".
    if (!icon || hero.star() <= 1) return icon;
    const std::string beyond = "+" + std::to_string(hero.star() - 1);
    if (digitStars) {
        const auto plus = icon->add<gui::BitmapLabel>(beyond, kStarsFont);
        plus->setName(kStarsBeyond);
        plus->setPosition(kStarsPlace);
        plus->setScale(kStarsScale);
        plus->setZ(kStarsZ);
        // Starts unseen because the endless sequence opens with a fade in; otherwise the digits
        // would show at full strength before the first pulse.
        plus->setOpacity(0);
        plus->run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
        return icon;
    }
    const auto plus = icon->add<gui::Label>(beyond);
    plus->setName(kStarsBeyond);
    plus->setColor({110, 240, 100});
    plus->setPosition(30, 30);
    plus->setOpacity(0);
    plus->run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
    return icon;
}

void showIcons(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y, float step, float scale,
               bool keepsGaps) {
    // The length of this list sets the width of the row. An icon, an empty handle and an icon take
    // three places when gaps are kept, and two when they are not.
    std::vector<gui::Ref<gui::Widget>> shown;
    for (const auto& icon : icons) {
        if (icon || keepsGaps) shown.push_back(icon);
    }
    for (int index = -1; const auto& icon : shown) {
        // Counted before the skip, so that an empty handle still uses up its place.
        ++index;
        if (!icon) continue;
        icon->setScale(scale);
        // Centres the row on x = 0: at a step of 100, three icons stand at -100, 0 and 100, and
        // four at -150, -50, 50 and 150. The division by 2.f keeps the half step that an even
        // number needs.
        icon->setPosition((static_cast<float>(index) - (std::ssize(shown) - 1) / 2.f) * step, y);
        holder.addChild(icon);
    }
}

FormationIcons showFormation(core::Context& context, gui::Widget& holder, const proto::battle::BattleLineupGPB& lineup,
                             float heroesY, float cardsY, const FormationLook& look) {
    FormationIcons icons;
    for (const auto& place : lineup.location())
        icons.heroes.push_back(formationHeroIcon(context, place.battlegeneral(), look.digitStars));
    for (const auto& skillCard : lineup.skillcard()) icons.cards.push_back(lineupCardIcon(context, skillCard));
    showIcons(holder, icons.heroes, heroesY, look.step, look.scale, look.keepsGaps);
    showIcons(holder, icons.cards, cardsY, look.step, look.scale, look.keepsGaps);
    return icons;
}

} // namespace widgets
