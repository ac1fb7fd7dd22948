/*
 * Makes the rows and the small cards with which a formation screen shows heroes and skill cards.
 * Both row makers start from makeRow, which names the row by the card's id; fillList stacks such
 * rows in a list, and markRow later finds one again by that name. The small cards likewise share
 * smallCard and differ in the face they are given. Rows and cards are returned detached, for the
 * caller to place.
 */
#include "widgets/rows/FormationRows.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "formulas/CardSlots.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "widgets/Cards.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"
#include "widgets/rows/FormationRowTags.h"

namespace widgets {
namespace {

using namespace tag::formationRow;

constexpr float kRowHeight = 105;
constexpr float kRowX = 4;
// The float literal matters: 1 / 3 in integers would be 0 and the card would vanish.
constexpr float kCardScale = 1.f / 3;
/// Inside the ribbon, outline and all, less the badge where the name stands beside it.
constexpr float kNameWidth = 216;
constexpr int kLevelText = 1000082;
constexpr int kOpensText = 6003109;

Row makeRow(core::Context& context, const player::Card& card, const std::string& name, engine::Color color,
            const std::string& iconPath) {
    const Row row = gui::load(context.engine, "newSource/formationItem.json");
    // markRow searches for exactly this text, so the two must write the id in the same way.
    row->setName(std::to_string(card.id));
    row->setTag(card.templateId);
    row->setImageOf(kIcon, iconPath);
    row->setTextOf(kName, titleOf(name, card.star));
    row->get<gui::Label>(kName)->setColor(color);
    row->setTouchable(true);
    return row;
}

gui::Ref<gui::Widget> smallCard(core::Context& context, const MaybeFace& face, player::Id id) {
    const auto card = createCardTemplate(context, face);
    card->setScale(kCardScale);
    card->setName(std::to_string(id));
    // At a third of its size the picture alone does not tell the cards apart: the name on the ribbon grows.
    const auto name = card->get<gui::Label>(card::kName);
    const auto plate = gui::styled(context.engine, "prebattle.cardName").as<gui::Label>();
    plate->setName(std::string(kCardName));
    plate->setPosition(name->position());
    // An offset of the label is taken off both sides, so the width shrinks by twice its size: at x
    // = 20 the name gets 216 - 40 = 176.
    plate->setFitWidth(kNameWidth - 2 * std::abs(name->position().x));
    plate->setText(name->text());
    // The new label has taken over the old one's place and text; left visible, the two would
    // overlap.
    name->setVisible(false);
    card->addChild(plate);
    return card;
}

} // namespace

Row addGeneral(core::Context& context, const player::PlayerGeneralCard& hero) {
    const tables::HeroTemplate& kind = *context.tables.getGeneralDataByKey(hero.templateId);
    // The colour follows the grade of the hero's soldiers, not the stars. The name uses the colour
    // one above the id that the icon's frame gets: id 2 asks for quality 3.
    const int colorId = context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade);

    const Row row = makeRow(context, hero, kind.name, getColorForQuality(colorId + 1), kind.iconPath());
    add_Quality_Icon(*row->get(kIcon), colorId);
    // The icon shows the stars the template starts with, while the name carries the hero's present
    // stars through titleOf.
    add_Star_Icon(*row->get(kIcon), kind.initstar);
    row->setTextOf(kLevel, fmt::format("LV.{}", hero.grade));
    // A soldier type without a known class leaves the class label as the layout has it.
    if (const auto heroClass = getColorForSoldierType(kind.soldierType)) {
        row->setTextOf(kClass, std::string(heroClass->name));
        row->get<gui::Label>(kClass)->setColor(heroClass->color);
    }
    return row;
}

Row addSkillCard(core::Context& context, const player::PlayerSkillCard& card) {
    const tables::SkillCard& kind = *context.tables.getSkillCardDataByKey(card.templateId);
    const Row row = makeRow(context, card, kind.name, getColorForStar(card.star), kind.iconPath());
    // One layout serves both lists. addGeneral leaves these two parts as they are laid out, so a
    // skill card has to swap them itself.
    row->get(kHeroPart)->setVisible(false);
    row->get(kCardPart)->setVisible(true);

    const auto frame = getIconKuang(context.engine, card.grade);
    add_Star_Icon(*frame, kind.initstar);
    row->get(kIcon)->addChild(frame);
    // A grade that the table does not list leaves the effect text as laid out.
    if (const auto* grade = kind.grade(card.grade)) row->setTextOf(kEffect, "效果:" + grade->note);
    return row;
}

void fillList(gui::ScrollView& list, const std::vector<Row>& rows) {
    // y starts as the height of the whole content and then serves as the cursor. With a height of
    // 420, four rows land at 315, 210, 105 and 0, the first of them highest.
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
    // The card may have no row in this list; then there is nothing to mark.
    if (!row) return;
    for (const gui::Tag mark : kMarks) row->get(mark)->setVisible(isPlaced);
}

gui::Ref<gui::Widget> smallHeroCard(core::Context& context, const player::PlayerGeneralCard& hero) {
    return smallCard(context, faceOfHero(context.tables, hero), hero.id);
}

gui::Ref<gui::Widget> smallSkillCard(core::Context& context, const player::PlayerSkillCard& card) {
    return smallCard(context, faceOfSkillCard(context.tables, card.templateId, card.grade, card.star), card.id);
}

std::string titleOf(std::string_view name, int star) {
    // One star or fewer gives the bare name; three stars give the name with "+2".
    return star > 1 ? fmt::format("{}+{}", name, star - 1) : std::string(name);
}

gui::Ref<gui::Widget> getNotOpenWidgetLab(core::Context& context, int slot) {
    const auto cover = gui::styled(context.engine, "prebattle.closedSlot");
    // Slot 1 reads element 0. A level of 0 adds no text, and the cover keeps the caption of its
    // style.
    if (const int level = formulas::kCardSlotLevels.at(slot - 1); level > 0) {
        cover->setTextOf("level", fmt::format("{}{}{}", level, context.texts.getbyKey(kLevelText),
                                              context.texts.getbyKey(kOpensText)));
    }
    return cover;
}

} // namespace widgets
