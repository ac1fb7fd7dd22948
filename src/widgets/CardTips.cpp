/*
 * Opens the tips window for a hero, a piece of gear or a skill card. Each create function looks up
 * the template, opens the shared layout, writes the labels and then calls present with the tag of
 * its facts panel and a freshly made card. present reveals that panel and starts the entrance,
 * whose parts follow one another by their delays alone. The labels have to be written before
 * present, which measures them to lay out a list. The versions that take a template id fill in a
 * blank record and go the same way.
 */
#include "widgets/CardTips.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Context.h"
#include "engine/Actions.h"
#include "gui/ListView.h"
#include "gui/ScrollView.h"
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

// Given by present to the card that it adds, while the tags below are expected in the layout.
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

// One card's way in: the wait before it starts, then its place and angle at both ends.
struct Flight {
    float delay;
    gui::Vec2 from, to;
    float fromAngle, toAngle;
};
// With a flight of 0.25 the base card lands at 0.45 and the card at 0.55, so both lie still when
// the facts start to fade in at 0.7.
constexpr Flight kBaseCardFlight{0.2f, {-460, 0}, {-282, 0}, -20, -12};
constexpr Flight kCardFlight{0.3f, {-442, 14}, {-242, 14}, -10, -4};

constexpr float kFlightTime = 0.25f;
constexpr float kFactsDelay = 0.7f;

/// At even speed; the base card fades in on its way, the card itself comes as it is.
void flyIn(engine::Node& card, const Flight& flight, bool fades) {
    // Start place and angle are set at once, since the card would otherwise stand in its old place
    // during the delay.
    card.setPosition(flight.from);
    card.setRotation(flight.fromAngle);
    auto fly = act::parallel(act::rotateTo(kFlightTime, flight.toAngle), act::moveTo(kFlightTime, flight.to));
    if (fades) {
        // Without the cascade the card's children would stay visible while the card itself is
        // transparent.
        card.setCascadeOpacity(true);
        card.setOpacity(0);
        fly = act::parallel(std::move(fly), act::fadeIn(kFlightTime));
    }
    card.run(act::sequence(act::delay(flight.delay), std::move(fly)));
}

// The node turns transparent right away and not after the delay; otherwise it would show, vanish
// and then fade in.
void fadeInAfter(engine::Node& node, float delay, float time = 0.2f) {
    node.setCascadeOpacity(true);
    node.setOpacity(0);
    node.run(act::sequence(act::delay(delay), act::fadeIn(time)));
}

// The band grows to full width as a thin strip, then in height a little beyond full size, and
// settles back. It is 20 wider than the screen.
void unfold(engine::Engine& engine, gui::Widget& band) {
    band.setSize(engine.screenSize().width + 20, band.size().height);
    band.setScale(0.1f);
    band.run(act::sequence(act::scaleTo(0.1f, 1, 0.1f), act::scaleTo(0.1f, 1, 1.1f), act::scaleTo(0.1f, 1)));
}

/// Makes each fact as high as its text; one without a text keeps its line.
void lineUp(gui::ListView& facts) {
    for (const auto& item : facts.items()) {
        const auto fact = item.as<gui::Widget>();
        const auto value = fact->get<gui::Label>("value");
        fact->setSize(fact->size().width, std::max(fact->size().height, value->size().height));
    }
    // The heights have changed, so the list is arranged again before its content is compared with
    // its own size. A list whose content matches its size takes no touches.
    facts.arrange();
    facts.setTouchable(facts.contentSize() != facts.size());
}

/// The rows of a piece's facts from the top: its name, its bonuses, one line each, and its note. A long description
/// gives the content a line of 30 for each line it needs.
void placeGearFacts(gui::ScrollView& facts, std::size_t bonusCount, std::size_t noteBytes) {
    // Note length is counted in bytes, 28 to a line. Two bonuses and a note of 140 bytes need 2 +
    // 1 + 5 = 8 lines, which is long: the rows stand at 240, 210 and 150 in a content 240 high.
    // With 100 bytes it is 7 lines, and the fixed rows 210, 180 and 120 apply.
    constexpr float kLine = 30, kHeaderX = 0, kValueX = 80;
    const auto bonuses = static_cast<float>(bonusCount);
    const float lines = bonuses + 1 + std::ceil(static_cast<float>(noteBytes) / 28);
    const bool isLong = lines > 7;
    // Both layouts give the same rows at exactly seven lines, so nothing jumps where one takes
    // over from the other.
    const float rows[]{isLong ? kLine * lines : 210, isLong ? kLine * (lines - 1) : 180,
                       isLong ? kLine * (lines - 1 - bonuses) : 180 - kLine * bonuses};
    facts.setContentSize({450, isLong ? kLine * lines : 218});
    const std::pair<gui::Tag, gui::Tag> facts3[]{
        {kGearNameHeader, kGearName}, {kGearBonusHeader, kGearBonuses}, {kGearNoteHeader, kGearNote}};
    // A header and its value share a row, so the bonuses' own line breaks must match the count
    // used for the note's row.
    for (std::size_t row = 0; row < std::size(facts3); ++row) {
        facts.get(facts3[row].first)->setPosition(kHeaderX, rows[row]);
        facts.get(facts3[row].second)->setPosition(kValueX, rows[row]);
    }
    facts.setTouchable(facts.contentSize().height > facts.size().height);
}

gui::Ref<TipsPanel> openCardTips(core::Context& context) {
    return TipsPanel::open(context.engine, "newSource/newTips.json");
}

/// Shows the kind's panel and runs the entrance. Each child of the panel fades in last.
void present(TipsPanel& tips, gui::Tag factsTag, const gui::Ref<gui::Widget>& card) {
    card->setTag(kCard);
    card->setTouchable(false);
    tips.get("stage")->addChild(card, 2);
    const auto facts = tips.get<gui::ScrollView>(factsTag);
    // Needs the final texts, as it measures them. A panel that is a scroll view but not a list
    // keeps the places its children already have.
    if (const auto list = facts.as<gui::ListView>()) lineUp(*list);
    facts->setVisible(true);
    for (const auto& child : facts->content()->children()) fadeInAfter(*child, kFactsDelay);

    unfold(tips.engine(), *tips.get(kBand));
    flyIn(*tips.get(kBaseCard), kBaseCardFlight, true);
    flyIn(*card, kCardFlight, false);
    // The frame starts with the card and takes as long as the flight, so it is fully visible just
    // as the card lands.
    fadeInAfter(*card->get(card::kFrame), kCardFlight.delay, kFlightTime);
    fadeInAfter(*tips.get(kNameGroup), 0.5f);
}

// Sets the two fields given; the others stay as the record's own definition leaves them.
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
    // The template is checked first, so that an unknown id does not open an empty window.
    const auto tips = data ? openCardTips(context) : nullptr;
    if (!tips) return {};
    // The same lookup gives faceOfHero its quality, so the name's colour agrees with the frame of
    // the card.
    const int colorId = context.tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade);
    write(*tips, kName, data->name, getColorForQuality(colorId));
    // For an unknown class both labels keep what the layout has in them.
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
    // One line for each bonus, which is why placeGearFacts gets the number of bonuses as their
    // number of lines.
    for (const auto& bonus : data->primarys) bonuses += bonus.text + '\n';
    write(*tips, kName, data->name, getColorForQuality(data->character));
    write(*tips, kGearNameHeader, context.texts.getbyKey(kTextName) + ":");
    write(*tips, kGearName, data->name);
    write(*tips, kGearBonusHeader, context.texts.getbyKey(kTextAttributes) + ":");
    write(*tips, kGearBonuses, bonuses);
    write(*tips, kGearNoteHeader, context.texts.getbyKey(kTextNote));
    write(*tips, kGearNote, data->note);
    placeGearFacts(*tips->get<gui::ScrollView>(kGearFacts), data->primarys.size(), data->note.size());
    present(*tips, kGearFacts, createCardTemplate(context, faceOfEquipment(context.tables, piece)));
    return tips;
}

gui::Ref<TipsPanel> createSkillCardTips(core::Context& context, const player::PlayerArming& card) {
    const auto* data = context.tables.getSkillCardDataByKey(card.templateId);
    const auto tips = data ? openCardTips(context) : nullptr;
    if (!tips) return {};
    // A skill card is coloured by its own grade, where gear takes the colour from its template.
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

// Grade 0 here, not 1 as for heroes and gear. faceOfSkillCard passes it on as the quality, and the
// card is then drawn with the first quality's pictures.
gui::Ref<TipsPanel> createBySkillTemplateId(core::Context& context, int templateId) {
    return createSkillCardTips(context, blank<player::PlayerArming>(templateId, 0));
}

} // namespace widgets
