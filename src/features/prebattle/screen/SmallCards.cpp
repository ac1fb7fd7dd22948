/*
 * Makes the cell-size cards of the player's heroes and of the enemies, and the rows of the hero
 * list, on top of the shared builders in widgets. In an expedition each of them also gets bars:
 * the player's heroes from the state that the engagement keeps by hero id, the enemies from the
 * battle message itself.
 */
#include "features/prebattle/screen/SmallCards.h"

#include "gui/Gui.h"
#include "gui/Image.h"
#include "widgets/Cards.h"
#include "widgets/rows/FormationRowTags.h"
#include "widgets/rows/FormationRows.h"
#include "widgets/rows/HeroRows.h"

namespace prebattle {
namespace {

// Applied by enemyCard alone; heroCard sets no scale on what smallHeroCard returns.
constexpr float kScale = 1.f / 3;
constexpr const char* kFallen = "newSource/newSource/fightUI/yijingzhengwang.png";
constexpr float kFallenScale = 2;
constexpr int kOverAll = 25;

void addBars(const gui::Ref<gui::Widget>& card, const ExpeditionState& state, bool isEnemy) {
    widgets::createGeneralItem(card, {state.hpPercent(), static_cast<float>(state.initMP), isEnemy});
}

// The bars hang on the row's icon, not on the row. A hero with health left needs no more than
// that; at 0 percent the row also gets the mark at its centre and no longer takes touches.
void addE_HP(gui::Widget& row, const ExpeditionState& state) {
    const auto bars = gui::loadInto(*row.get(widgets::tag::formationRow::kIcon), "newSource/formationItemBars.json");
    bars->get<gui::Bar>("hp")->setPercent(state.hpPercent());
    bars->get<gui::Bar>("mp")->setPercent(static_cast<float>(state.initMP));
    if (state.hpPercent() > 0) return;
    const auto mark = row.add<gui::Image>(kFallen);
    mark->setPosition(row.size().width / 2, row.size().height / 2);
    mark->setScale(kFallenScale);
    mark->setZ(kOverAll);
    row.setTouchable(false);
}

} // namespace

gui::Ref<gui::Widget> heroCard(const Preparation& preparation, const player::PlayerGeneralCard& hero) {
    const auto card = widgets::smallHeroCard(preparation.context, hero);
    if (preparation.engagement.isExpedition())
        addBars(card, preparation.engagement.getExpeditionGeneral(hero.id), false);
    return card;
}

widgets::Row addGeneral(const Preparation& preparation, const player::PlayerGeneralCard& hero) {
    // The qualifier picks the shared builder over this function of the same name.
    const widgets::Row row = widgets::addGeneral(preparation.context, hero);
    if (preparation.engagement.isExpedition()) addE_HP(*row, preparation.engagement.getExpeditionGeneral(hero.id));
    return row;
}

gui::Ref<gui::Widget> enemyCard(const Preparation& preparation, const proto::battle::BattleGeneralGPB& enemy) {
    core::Context& context = preparation.context;
    const bool isExpedition = preparation.engagement.isExpedition();
    // An expedition shows star() and a boss level of 0, other battles initstar() and bossgrade().
    // The quality is not in the message as such: it is looked up from the soldiers' grade.
    const widgets::CardFace face{.pic = enemy.pic(),
                                 .soldierType = enemy.soldierstype(),
                                 .starType = isExpedition ? enemy.star() : enemy.initstar(),
                                 .grade = enemy.generalgrade(),
                                 .quality = context.tables.getGeneralUpQuarityDataInfoColorId(enemy.soldiersgrade()),
                                 .unmirrored = true,
                                 .bossLV = isExpedition ? 0 : enemy.bossgrade(),
                                 .name = enemy.name()};
    const auto card = widgets::createCardTemplate(context, face);
    card->setScale(kScale);
    // The final true marks the enemy's side, where heroCard passes false.
    if (isExpedition) addBars(card, {enemy.currhp(), enemy.maxhp(), enemy.initmp()}, true);
    return card;
}

} // namespace prebattle
