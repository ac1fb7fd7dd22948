#include "widgets/LineupIcons.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/Context.h"
#include "protocol/battle.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace widgets {

gui::Ref<gui::Widget> lineupHeroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero) {
    // The lowest integer has no positive twin, so it names no hero.
    if (hero.generalid() == std::numeric_limits<int>::min()) return {};
    const int templateId = std::abs(hero.generalid());
    // A hero that the tables lack is named by the icon's own toast, and leaves its place empty.
    const auto icon = getIconCard(context, {proto::award::GENERAL, templateId, 0}, {.counted = false, .isWhole = true});
    const tables::HeroTemplate* kind = context.tables.getGeneralDataByKey(templateId);
    if (!icon || !kind) return {};
    add_Quality_Icon(*icon, context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersgrade()));
    add_Star_Icon(*icon, kind->initstar);
    return icon;
}

gui::Ref<gui::Widget> lineupCardIcon(core::Context& context, const proto::battle::BattleSkillCard& card) {
    const tables::SkillCard* kind = context.tables.getSkillCardDataByKey(card.cardid());
    if (!kind) return {};
    const auto icon =
        getIconCard(context, {proto::award::SKILLCARD, card.cardid(), 0}, {.counted = false, .isWhole = true});
    if (!icon) return {};
    // The frame of the grade itself; a grade below the first, which only a damaged record holds, has none.
    add_Quality_Icon(*icon, std::max(card.grade(), 0) - 1);
    add_Star_Icon(*icon, kind->initstar);
    return icon;
}

} // namespace widgets
