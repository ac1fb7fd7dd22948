#include "features/challenges/FormationIcons.h"

#include <cstdlib>
#include <limits>

#include "core/Context.h"
#include "engine/Actions.h"
#include "gui/Gui.h"
#include "protocol/battle.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace challenges {

namespace act = engine::act;

gui::Ref<gui::Widget> heroIcon(core::Context& context, const proto::battle::BattleGeneralGPB& hero) {
    // The lowest integer has no positive twin, so it names no hero.
    if (hero.generalid() == std::numeric_limits<int>::min()) return {};
    const int templateId = std::abs(hero.generalid());
    const tables::HeroTemplate* kind = context.tables.getGeneralDataByKey(templateId);
    if (!kind) return {};
    const auto icon =
        widgets::getIconCard(context, {proto::award::GENERAL, templateId, 0}, {.counted = false, .isWhole = true});
    if (!icon) return {};
    widgets::add_Quality_Icon(*icon, context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersgrade()));
    widgets::add_Star_Icon(*icon, kind->initstar);
    if (hero.star() > 1) {
        const auto plus = icon->add<gui::Label>("+" + std::to_string(hero.star() - 1));
        plus->setColor({110, 240, 100});
        plus->setPosition(30, 30);
        plus->run(act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    }
    return icon;
}

gui::Ref<gui::Widget> cardIcon(core::Context& context, const proto::battle::BattleSkillCard& card) {
    const tables::SkillCard* kind = context.tables.getSkillCardDataByKey(card.cardid());
    if (!kind) return {};
    const auto icon =
        widgets::getIconCard(context, {proto::award::SKILLCARD, card.cardid(), 0}, {.counted = false, .isWhole = true});
    if (!icon) return {};
    widgets::add_Quality_Icon(*icon, card.grade() - 1);
    widgets::add_Star_Icon(*icon, kind->initstar);
    return icon;
}

void showIcons(gui::Widget& holder, const std::vector<gui::Ref<gui::Widget>>& icons, float y, float step, float scale) {
    std::vector<gui::Ref<gui::Widget>> shown;
    for (const auto& icon : icons) {
        if (icon) shown.push_back(icon);
    }
    for (int index = 0; const auto& icon : shown) {
        icon->setScale(scale);
        icon->setPosition((static_cast<float>(index++) - (std::ssize(shown) - 1) / 2.f) * step, y);
        holder.addChild(icon);
    }
}

void showFormation(core::Context& context, gui::Widget& holder, const proto::battle::BattleLineupGPB& lineup,
                   float heroesY, float cardsY) {
    constexpr float kStep = 100, kScale = 0.85f;
    std::vector<gui::Ref<gui::Widget>> heroes, cards;
    for (const auto& place : lineup.location()) heroes.push_back(heroIcon(context, place.battlegeneral()));
    for (const auto& skillCard : lineup.skillcard()) cards.push_back(cardIcon(context, skillCard));
    showIcons(holder, heroes, heroesY, kStep, kScale);
    showIcons(holder, cards, cardsY, kStep, kScale);
}

} // namespace challenges
