#include "widgets/CardTips.h"

#include <array>

#include "core/Context.h"
#include "engine/Actions.h"
#include "gui/ListView.h"
#include "player/Records.h"
#include "tables/Equipment.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "widgets/Cards.h"
#include "widgets/Colors.h"
#include "widgets/Writing.h"

namespace widgets {
namespace {

namespace act = engine::act;

constexpr gui::Tag kCard{-1};
constexpr gui::Tag kName{2903};
constexpr gui::Tag kBand{3161};
constexpr gui::Tag kNameGroup{3164};
constexpr gui::Tag kBaseCard{3178};

constexpr gui::Tag kHeroFacts{2905};
constexpr gui::Tag kHeroClass{2915};
constexpr gui::Tag kHeroLine{2916};
constexpr gui::Tag kHeroTraits{2917};
constexpr gui::Tag kAttackName{2919};
constexpr gui::Tag kAttackNote{2920};
constexpr gui::Tag kMainSkillName{2921};
constexpr gui::Tag kMainSkillNote{2922};

constexpr gui::Tag kGearFacts{2906};
constexpr gui::Tag kGearNameHeader{1011};
constexpr gui::Tag kGearName{1012};
constexpr gui::Tag kGearBonusHeader{1013};
constexpr gui::Tag kGearBonuses{1014};
constexpr gui::Tag kGearNoteHeader{1015};
constexpr gui::Tag kGearNote{1016};

constexpr gui::Tag kSkillFacts{2907};
constexpr gui::Tag kSkillIntroduction{2941};
constexpr gui::Tag kSkillEffect{2942};

constexpr int kTextName = 4000729;
constexpr int kTextAttributes = 4000702;
constexpr int kTextNote = 6003044;

/// Where each class usually stands: 1 is the front line.
constexpr std::array<int, tables::HeroClass::kCount> kLineOfClass{1, 1, 2, 1, 2, 3};

struct Flight {
    float delay;
    gui::Vec2 from, to;
    float fromAngle, toAngle;
};
constexpr Flight kBaseCardFlight{0.2f, {-460, 0}, {-282, 0}, -20, -12};
constexpr Flight kCardFlight{0.3f, {-442, 14}, {-242, 14}, -10, -4};

void flyIn(engine::Node& card, const Flight& flight) {
    constexpr float kTime = 0.25f;
    card.setPosition(flight.from);
    card.setRotation(flight.fromAngle);
    card.setCascadeOpacity(true);
    card.setOpacity(0);
    const auto fly =
        act::parallel(act::rotateTo(kTime, flight.toAngle), act::moveTo(kTime, flight.to), act::fadeIn(kTime));
    card.run(act::sequence(act::delay(flight.delay), act::eased(fly, engine::ease::sineOut())));
}

void fadeInAfter(engine::Node& node, float delay) {
    node.setOpacity(0);
    node.run(act::sequence(act::delay(delay), act::fadeIn(0.2f)));
}

void unfold(engine::Node& band) {
    band.setScale(0.1f);
    band.run(act::sequence(act::scaleTo(0.1f, 1, 0.1f), act::scaleTo(0.1f, 1, 1.1f), act::scaleTo(0.1f, 1)));
}

/// Makes each fact as high as its text, and leaves out those that have none.
void lineUp(gui::ListView& facts) {
    for (const auto& item : facts.items()) {
        const auto fact = item.as<gui::Widget>();
        const auto value = fact->get<gui::Label>("value");
        fact->setSize(fact->size().width, value->size().height);
        fact->setVisible(!value->text().empty());
    }
    facts.arrange();
    facts.setTouchable(facts.contentSize() != facts.size());
    facts.setVisible(true);
}

gui::Ref<TipsPanel> openCardTips(core::Context& context) {
    return TipsPanel::open(context.engine, "newSource/newTips.json");
}

void present(TipsPanel& tips, gui::Tag factsTag, const gui::Ref<gui::Widget>& card) {
    card->setTag(kCard);
    card->setTouchable(false);
    tips.get("stage")->addChild(card, 2);
    const auto facts = tips.get<gui::ListView>(factsTag);
    lineUp(*facts);

    unfold(*tips.get(kBand));
    flyIn(*tips.get(kBaseCard), kBaseCardFlight);
    flyIn(*card, kCardFlight);
    fadeInAfter(*tips.get(kNameGroup), 0.5f);
    fadeInAfter(*facts, 0.7f);
}

template <class Record>
Record blank(int templateId, int grade) {
    Record record;
    record.templateId = templateId;
    record.grade = grade;
    return record;
}

} // namespace

gui::Ref<TipsPanel> createGeneralTips(core::Context& context, const player::PlayerGeneralCard& hero) {
    const auto* data = context.tables.getGeneralDataByKey(hero.templateId);
    const auto tips = data ? openCardTips(context) : nullptr;
    if (!tips) return {};
    const int colorId = context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade);
    write(*tips, kName, data->name, getColorForQuality(colorId));
    if (const auto* heroClass = context.tables.getSoldierTypeDataByKey(data->soldierType)) {
        write(*tips, kHeroClass, heroClass->response);
        write(*tips, kHeroLine, *getGeneralLocation(context.texts, kLineOfClass.at(heroClass->id - 1)));
    }
    write(*tips, kHeroTraits, data->featureDesc, getColorForQuality(data->featureDescColor));
    write(*tips, kAttackName, data->normalSkill);
    write(*tips, kAttackNote, data->normalSkillTip);
    write(*tips, kMainSkillName, data->uniqueSkill);
    write(*tips, kMainSkillNote, data->uniqueSkillTip.text(1));
    present(*tips, kHeroFacts, createCardTemplate(context, faceOfHero(context.tables, hero)));
    return tips;
}

gui::Ref<TipsPanel> createArmingTips(core::Context& context, const player::PlayerArming& piece) {
    const auto* data = context.tables.getArmingDataByKey(piece.templateId);
    const auto tips = data ? openCardTips(context) : nullptr;
    if (!tips) return {};
    std::string bonuses;
    for (const auto& bonus : data->primarys) bonuses += (bonuses.empty() ? "" : "\n") + bonus.text;
    write(*tips, kName, data->name, getColorForQuality(data->character));
    write(*tips, kGearNameHeader, context.texts.getbyKey(kTextName) + ":");
    write(*tips, kGearName, data->name);
    write(*tips, kGearBonusHeader, context.texts.getbyKey(kTextAttributes) + ":");
    write(*tips, kGearBonuses, bonuses);
    write(*tips, kGearNoteHeader, context.texts.getbyKey(kTextNote));
    write(*tips, kGearNote, data->note);
    present(*tips, kGearFacts, createCardTemplate(context, faceOfEquipment(context.tables, piece)));
    return tips;
}

gui::Ref<TipsPanel> createSkillCardTips(core::Context& context, const player::PlayerArming& card) {
    const auto* data = context.tables.getSkillCardDataByKey(card.templateId);
    const auto tips = data ? openCardTips(context) : nullptr;
    if (!tips) return {};
    write(*tips, kName, data->name, getColorForQuality(card.grade));
    write(*tips, kSkillIntroduction, data->Stairs[0].note);
    write(*tips, kSkillEffect, data->Stairs[1].note);
    const auto face = faceOfSkillCard(context.tables, card.templateId, card.grade, card.star);
    present(*tips, kSkillFacts, createCardTemplate(context, face));
    return tips;
}

gui::Ref<TipsPanel> createByGeneralTemplateId(core::Context& context, int templateId) {
    return createGeneralTips(context, blank<player::PlayerGeneralCard>(templateId, 1));
}

gui::Ref<TipsPanel> createByArmingTemplateId(core::Context& context, int templateId) {
    return createArmingTips(context, blank<player::PlayerArming>(templateId, 1));
}

gui::Ref<TipsPanel> createBySkillTemplateId(core::Context& context, int templateId) {
    return createSkillCardTips(context, blank<player::PlayerArming>(templateId, 0));
}

} // namespace widgets
