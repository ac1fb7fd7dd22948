/*
 * Builds the rows of the hero list and the skill-card list from one layout file, fills a scroll
 * view with them and switches their marks. Both builders go through makeRow, which names a row by
 * its card's id; markRow later finds it by that same name, so the two must stay in step. Rows get
 * their position in fillList, not when they are made.
 */
#include "features/prebattle/screen/Rows.h"

#include <fmt/format.h>

#include "core/ScrollHeight.h"
#include "features/prebattle/screen/RowTags.h"
#include "gui/Gui.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"

namespace prebattle {
namespace {

using namespace tag::row;

constexpr float kRowHeight = 105;
constexpr float kRowX = 4;

// The layout carries a hero part and a card part; addSkillCard swaps them, while a hero row keeps
// them as loaded.
Row makeRow(core::Context& context, const player::Card& card, const std::string& name, engine::Color color,
            const std::string& iconPath) {
    const Row row = gui::load(context.engine, "newSource/formationItem.json");
    row->setName(std::to_string(card.id));
    row->setTag(card.templateId);
    row->setImageOf(kIcon, iconPath);
    row->setTextOf(kName, titleOf(name, card.star));
    row->get<gui::Label>(kName)->setColor(color);
    row->setTouchable(true);
    return row;
}

// Must run after makeRow, since it overrides the touch turned on there: at 0 percent the row's
// icon turns grey and the row cannot be touched, at 1 percent it stays live.
void addE_HP(gui::Widget& row, const ExpeditionState& state) {
    const auto bars = gui::loadInto(row, "newSource/formationItemBars.json");
    bars->get<gui::Bar>("hp")->setPercent(state.hpPercent());
    bars->get<gui::Bar>("mp")->setPercent(static_cast<float>(state.initMP));
    const bool hasFallen = state.hpPercent() <= 0;
    bars->get("fallen")->setVisible(hasFallen);
    row.get(kIcon)->setGrey(hasFallen);
    row.setTouchable(!hasFallen);
}

} // namespace

Row addGeneral(const Preparation& preparation, const player::PlayerGeneralCard& hero) {
    core::Context& context = preparation.context;
    const tables::HeroTemplate& kind = *context.tables.getGeneralDataByKey(hero.templateId);
    const int colorId = context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade);

    // The name's colour is asked for one higher than the icon's: a colorId of 2 looks up colour 3
    // here and passes 2 to the quality icon.
    const Row row = makeRow(context, hero, kind.name, widgets::getColorForQuality(colorId + 1), kind.iconPath());
    widgets::add_Quality_Icon(*row->get(kIcon), colorId);
    widgets::add_Star_Icon(*row->get(kIcon), kind.initstar);
    row->setTextOf(kLevel, fmt::format("LV.{}", hero.grade));
    // A soldier type without a class leaves the label as the layout has it.
    if (const auto heroClass = widgets::getColorForSoldierType(kind.soldierType)) {
        row->setTextOf(kClass, std::string(heroClass->name));
        row->get<gui::Label>(kClass)->setColor(heroClass->color);
    }
    if (preparation.engagement.isExpedition()) addE_HP(*row, preparation.engagement.getExpeditionGeneral(hero.id));
    return row;
}

Row addSkillCard(core::Context& context, const player::PlayerSkillCard& card) {
    const tables::SkillCard& kind = *context.tables.getSkillCardDataByKey(card.templateId);
    const Row row = makeRow(context, card, kind.name, widgets::getColorForStar(card.star), kind.iconPath());
    row->get(kHeroPart)->setVisible(false);
    row->get(kCardPart)->setVisible(true);

    const auto frame = widgets::getIconKuang(context.engine, card.grade);
    widgets::add_Star_Icon(*frame, kind.initstar);
    row->get(kIcon)->addChild(frame);
    if (const auto* grade = kind.grade(card.grade)) row->setTextOf(kEffect, "效果:" + grade->note);
    return row;
}

// Rows are placed from the top down while y counts up from the bottom: with a content height of
// 420, four rows land at 315, 210, 105 and 0.
void fillList(gui::ScrollView& list, const std::vector<Row>& rows) {
    float y = core::getScrollViewHight(list.size().height, static_cast<int>(rows.size()), 1, kRowHeight);
    list.content()->removeAllChildren();
    list.setContentSize({list.size().width, y});
    for (const Row& row : rows) {
        row->setPosition(kRowX, y -= kRowHeight);
        list.content()->addChild(row);
    }
    list.scrollToTop();
}

void markRow(gui::ScrollView& list, player::Id id, bool isPlaced) {
    const Row row = list.content()->childByName(std::to_string(id)).as<gui::Widget>();
    // An id that the list does not show is no error; the call then changes nothing.
    if (!row) return;
    for (const gui::Tag mark : kMarks) row->get(mark)->setVisible(isPlaced);
}

// Star 3 gives "name+2"; star 1 or less gives the bare name.
std::string titleOf(std::string_view name, int star) {
    return star > 1 ? fmt::format("{}+{}", name, star - 1) : std::string(name);
}

} // namespace prebattle
