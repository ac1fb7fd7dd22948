// The hero detail's six equipment slots and the texts that float over the figure side.
#include <fmt/format.h>

#include "core/AttributeText.h"
#include "core/Context.h"
#include "core/routes/Formation.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "formulas/Gear.h"
#include "gui/Label.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "widgets/AwardIcons.h"
#include "widgets/Colors.h"
#include "widgets/Effects.h"
#include "widgets/GearIcon.h"

namespace heroes {
namespace {

namespace act = engine::act;
namespace tag = detail::tag;

// Indexed by slot minus one, since slots count from 1. Its length also decides how many slots
// initArmings visits, so a seventh name would need an "equip7" widget in the layout.
constexpr const char* kSlotNames[]{"武器", "盔甲", "披风", "戒指", "鞋子", "头冠"};
constexpr engine::Color kEmptyCaption{216, 195, 163};
constexpr auto kBetterHint = "newSource/newSource/publicSource/img_19.png";
constexpr auto kWearHint = "newSource/newSource/publicSource/img_15.png";
constexpr auto kPlus = "newSource/newSource/commonBtn/plus_green.png";

// The hint hangs on the caption under kSlotHint, the tag by which initArmings clears it. Its x is
// worked out once from the caption's width, so the text has to be set before the call: a width of
// 48 gives 24 + 14 = 38.
void addHint(gui::Widget& caption, const char* picture) {
    const auto hint = caption.add<gui::Image>(picture);
    hint->setTag(tag::kSlotHint);
    hint->setPosition(caption.size().width / 2 + 14, 40);
    const auto plus = hint->add<gui::Image>(kPlus);
    plus->setScale(0.45f);
}

} // namespace

// Redraws each slot from nothing, so it can run again for another hero or after a change of gear.
// The old icon and hints go first and the caption returns to its empty look; the early continues
// below rely on that.
void HeroInfoView::initArmings() {
    core::Context& context = m_heroes.context;
    const auto* shown = hero();
    if (!m_view || !shown) return;
    const int heroClass = context.tables.generalDataInfo().at(shown->templateId).soldierType;
    for (int slot = 1; slot <= std::ssize(kSlotNames); ++slot) {
        const auto holder = m_view->get(fmt::format("{}{}", tag::kEquipSlot, slot));
        holder->setVisible(true);
        // The slot is fixed in the handler, but addArming reads m_heroID at the tap, so the
        // handler stays right after paging.
        holder->onClick([this, slot] { addArming(slot); });
        if (const auto old = m_armingCardList.find(slot); old != m_armingCardList.end()) {
            old->second.remove();
            m_armingCardList.erase(old);
        }
        const auto caption = holder->get<gui::Label>(tag::kSlotCaption);
        while (auto hint = caption->find(tag::kSlotHint)) hint.remove();
        caption->setText(kSlotNames[slot - 1]);
        caption->setColor(kEmptyCaption);
        if (shown->newArmings.contains(slot)) {
            const player::Id worn = shown->newArmings.at(slot);
            const auto piece = m_heroes.player.cards.equipment().find(worn);
            const auto* gear = piece ? context.tables.getArmingDataByKey(piece->templateId) : nullptr;
            // A worn piece that is not among the player's equipment, or has no table row, leaves
            // the slot with its empty look and no hint.
            if (!gear) continue;
            const auto icon = widgets::createArmingIcon(context, gear->id, piece->grade);
            if (!icon) continue;
            icon->setScale(0.72f);
            icon->setTouchable(false);
            holder->addChild(icon, 1);
            m_armingCardList[slot] = icon;
            caption->setText(gear->name);
            caption->setColor(widgets::getColorForStar(gear->character));
            if (player::getbetterUpArming(m_heroes.player, worn, shown->grade, heroClass))
                addHint(*caption, kBetterHint);
            continue;
        }
        // With nothing worn, one suitable spare piece is enough for the hint. For a hero of grade
        // 20, a piece with openGrade 20 counts and one with 21 does not; a piece of star 0 never
        // counts.
        const auto wearable = m_heroes.player.cards.unwornClassGear(slot);
        if (std::ranges::any_of(wearable, [&](const player::ArmingPtr& piece) {
                const auto& gear = context.tables.equipDataInfo().at(piece->templateId);
                return piece->star != 0 && gear.openGrade <= shown->grade && gear.fits(heroClass);
            }))
            addHint(*caption, kWearHint);
    }
}

void HeroInfoView::addArming(int slot) {
    m_heroes.context.engine.input().blockTouches(0.2f);
    m_heroes.context.navigator.go(core::route::WornEquipment{m_heroID, slot});
}

// Adds up the bonuses of the pieces in the advance step by attribute type, so each type floats
// once: flat bonuses of 10 and 15 make one line of 25. The step is picked by the hero's present
// soldiersGrade, so the card must already hold the grade to be shown.
void HeroInfoView::showUpSoldiersEff() {
    core::Context& context = m_heroes.context;
    const auto* shown = hero();
    if (!shown) return;
    const auto* advance = context.tables.generalDataInfo().at(shown->templateId).advanceTo(shown->soldiersGrade);
    if (!advance) return;
    std::map<int, std::pair<double, double>> sums;
    for (const int piece : advance->equipWear) {
        for (const tables::Bonus& bonus : formulas::getArmingAbilities(context.tables, piece)) {
            sums[bonus.type].first += bonus.flat;
            sums[bonus.type].second += bonus.percent;
        }
    }
    std::vector<std::string> texts;
    for (const auto& [type, sum] : sums) {
        const std::string label = core::getPrimaryText(type);
        std::string text = fmt::format("{} +{}", label, sum.first);
        // The percent sum is a fraction: 0.25 is written as 25%.
        if (sum.second > 0) text += fmt::format(" {} +{}%", label, sum.second * 100);
        texts.push_back(std::move(text));
    }
    floatTexts(std::move(texts));
}

// Slots run from 1 to the length of kSlotFlashes; others are ignored, as is a call while the view
// is not running.
void HeroInfoView::playEquipOnEffect(int slot) {
    if (!m_view || !isRunning() || slot < 1 || slot > std::ssize(tag::kSlotFlashes)) return;
    const auto flash = m_view->find(tag::kSlotFlashes[slot - 1]);
    if (!flash) return;
    const auto effect = widgets::createEffect(m_heroes.context, "zhuangbeikuang", {.removeWhenDone = true});
    if (!effect) return;
    effect->setBlend(engine::Blend::Additive);
    flash->addChild(effect);
}

void HeroInfoView::showAddEquipmentEff(int armingTemplateId) {
    std::vector<std::string> texts;
    for (const tables::Bonus& bonus : formulas::getArmingAbilities(m_heroes.context.tables, armingTemplateId))
        texts.push_back(bonus.text);
    floatTexts(std::move(texts));
}

// Spreads the texts over time: the first starts after 0.1, the next after 0.35, then 0.6. The view
// may be left meanwhile, so each callback carries a Ref and tests it.
void HeroInfoView::floatTexts(std::vector<std::string> texts) {
    for (int index = 0; index < std::ssize(texts); ++index) {
        widgets::callLater(m_heroes.context, 0.1f + 0.25f * index,
                           [self = engine::Ref<HeroInfoView>(this), text = std::move(texts[index])] {
                               if (self) self->upSoldiersEFF(text);
                           });
    }
}

// Checks the view again because it runs delayed. Texts 0.25 apart that rise 150 in 1.2 keep about
// 31 between them, more than their size of 24, so they don't overlap.
void HeroInfoView::upSoldiersEFF(const std::string& text) {
    if (!m_view || !isRunning()) return;
    const auto side = m_view->get(tag::kFigureSide);
    const auto label = side->add<gui::Label>(text, engine::TextStyle{.size = 24, .color = {0, 255, 0}});
    label->setZ(20);
    label->setPosition(side->size().width / 2, side->size().height / 2);
    label->run(act::sequence(act::moveBy(1.2f, {0, 150}), act::removeSelf()));
}

} // namespace heroes
