#include "features/prebattle/screen/SmallCards.h"

#include <fmt/format.h>

#include "features/prebattle/screen/Rows.h"
#include "formulas/CardSlots.h"
#include "gui/Gui.h"
#include "tables/SkillCard.h"
#include "widgets/Cards.h"
#include "widgets/rows/HeroRows.h"

namespace prebattle {
namespace {

constexpr float kScale = 1.f / 3;
constexpr int kLevelText = 1000082;
constexpr int kOpensText = 6003109;

gui::Ref<gui::Widget> smallCard(core::Context& context, const widgets::MaybeFace& face, std::string name = {}) {
    const auto card = widgets::createCardTemplate(context, face);
    card->setScale(kScale);
    card->setName(std::move(name));
    return card;
}

void addBars(const gui::Ref<gui::Widget>& card, const ExpeditionState& state, bool isEnemy) {
    widgets::createGeneralItem(card, {state.hpPercent(), static_cast<float>(state.initMP), isEnemy});
}

} // namespace

gui::Ref<gui::Widget> heroCard(const Preparation& preparation, const player::PlayerGeneralCard& hero) {
    core::Context& context = preparation.context;
    const auto card = smallCard(context, widgets::faceOfHero(context.tables, hero), std::to_string(hero.id));
    if (preparation.engagement.isExpedition())
        addBars(card, preparation.engagement.getExpeditionGeneral(hero.id), false);
    return card;
}

gui::Ref<gui::Widget> skillCard(core::Context& context, const player::PlayerSkillCard& card) {
    const auto widget =
        smallCard(context, widgets::faceOfSkillCard(context.tables, card.templateId, card.grade, card.star),
                  std::to_string(card.id));
    // At a third of its size the picture alone does not tell the cards apart: its name stands on its ribbon.
    const auto plate = gui::styled(context.engine, "prebattle.cardName");
    plate->setName(std::string(kCardName));
    widget->addChild(plate);
    widget->setTextOf(kCardName, titleOf(context.tables.getSkillCardDataByKey(card.templateId)->name, card.star));
    return widget;
}

gui::Ref<gui::Widget> enemyCard(const Preparation& preparation, const proto::battle::BattleGeneralGPB& enemy) {
    core::Context& context = preparation.context;
    const bool isExpedition = preparation.engagement.isExpedition();
    const widgets::CardFace face{.pic = enemy.pic(),
                                 .soldierType = enemy.soldierstype(),
                                 .starType = isExpedition ? enemy.star() : enemy.initstar(),
                                 .grade = enemy.generalgrade(),
                                 .quality = context.tables.getGeneralUpQuarityDataInfoColorId(enemy.soldiersgrade()),
                                 .unmirrored = true,
                                 .bossLV = isExpedition ? 0 : enemy.bossgrade()};
    const auto card = smallCard(context, face);
    if (isExpedition) addBars(card, {enemy.currhp(), enemy.maxhp(), enemy.initmp()}, true);
    return card;
}

gui::Ref<gui::Widget> getNotOpenWidgetLab(core::Context& context, int slot) {
    const auto cover = gui::styled(context.engine, "prebattle.closedSlot");
    if (const int level = formulas::kCardSlotLevels.at(slot - 1); level > 0) {
        cover->setTextOf("level", fmt::format("{}{}{}", level, context.texts.getbyKey(kLevelText),
                                              context.texts.getbyKey(kOpensText)));
    }
    return cover;
}

} // namespace prebattle
