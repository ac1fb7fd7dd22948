/*
 * Fills two pieces of hero UI from JSON layouts: a skill row, and the bars laid over a hero card.
 * A new skill row is loaded and then filled by the same function that callers can run on an
 * existing row, so absent fields leave that row's content alone. The card is changed in place: its
 * bars, greying and touch state follow from the vitals passed in.
 */
#include "widgets/rows/HeroRows.h"

#include "core/Context.h"
#include "gui/Gui.h"
#include "widgets/Cards.h"
#include "widgets/Colors.h"
#include "widgets/Writing.h"
#include "widgets/rows/HeroRowTags.h"

namespace widgets {
namespace {

using namespace tag::heroRows;

/// Plus a skill's index: the tier colour that the hero must advance past.
constexpr int kTextBeforeFirstColor = 6000000;
constexpr int kTextAfterAdvance = 6000127;
constexpr int kTextUnlocks = 4000307;

// Level 1 costs 9 + 41 = 50 and level 10 costs 900 + 41 = 941; zero or less costs 0. The 64-bit
// parameter makes the square a 64-bit product too.
std::int64_t upgradeCost(std::int64_t level) {
    return level > 0 ? 9 * level * level + 41 : 0;
}

void showLevel(const core::LanguageManager& texts, gui::Widget& row, int index, int level) {
    const bool open = level > 0;
    row.setTextOf(kSkillCost, upgradeCost(level));
    row.get(kSkillIcon)->setGrey(!open);
    row.get(kUpgrade)->setEnabled(open);
    if (open) {
        // In the colour the label has: a refill after the locked text keeps that text's colour.
        row.setTextOf(kSkillLevel, "LV." + std::to_string(level));
    } else {
        // For index 1 the first text is 6000001, and the label takes the colour for quality 2.
        const std::string condition = texts.getbyKey(kTextBeforeFirstColor + index) + texts.getbyKey(kTextAfterAdvance);
        write(row, kSkillLevel, condition + texts.getbyKey(kTextUnlocks), getColorForQuality(index + 1));
    }
}

} // namespace

Row createItem8(core::Context& context, const SkillRow& skill) {
    const Row row = gui::load(context.engine, "newSource/upSkillItem.json");
    initItem8(context, *row, skill);
    return row;
}

void initItem8(core::Context& context, gui::Widget& row, const SkillRow& skill) {
    if (!skill.name.empty()) row.setTextOf(kSkillName, skill.name);
    row.get<gui::Label>(kSkillName)->setColor(getColorForQuality(skill.index + 1));
    if (!skill.iconPath.empty()) row.setImageOf(kSkillIcon, skill.iconPath);
    if (skill.upgrade) row.get(kUpgrade)->onTap(skill.upgrade);
    // An absent level skips this step, while a present 0 draws the locked look.
    if (skill.level) showLevel(context.texts, row, skill.index, *skill.level);
}

Row createGeneralItem(const gui::Ref<gui::Widget>& card, const Vitals& vitals) {
    const auto overlay = gui::loadInto(*card, "newSource/GeneralItemBars.json");
    overlay->get<gui::Bar>("hp")->setPercent(vitals.hpPercent);
    overlay->get<gui::Bar>("mp")->setPercent(vitals.mpPercent);
    if (vitals.swapsSides) {
        // Negating x mirrors a track: one at -40 goes to 40.
        for (const auto& track : {overlay->get("hpTrack"), overlay->get("mpTrack")}) track->setX(-track->position().x);
    }
    // The corner widget moves to (15, 15) from the card's bottom-left corner.
    const gui::Size size = card->size();
    // Positions count from the card's middle, so a width of 200 gives x = 15 - 100 = -85. A card
    // without this widget is accepted.
    if (const auto corner = card->find(kCardCorner)) corner->setPosition(15 - size.width / 2, 15 - size.height / 2);
    const bool fallen = vitals.hpPercent <= 0;
    overlay->get("fallen")->setVisible(fallen);
    card->get(card::kFrame)->setGrey(fallen);
    card->setTouchable(!fallen);
    return card;
}

} // namespace widgets
