/*
 * Runs the popup of one skill card: its face, bonds and fragments, and the button that composes,
 * copies or leads to more fragments. shown() supplies the card for drawing, whether or not the
 * player holds it. fill builds the widgets once, and flushAll redraws them after each change and
 * reopens the popup for input. A reply goes through composed or copyMade, whose effects end in
 * flushAll. On closing, the book is refreshed only if the last reply changed this card.
 */
#include "features/skillcards/popup/SkillCardCompoudLayer.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Constants.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/skillcards/Motions.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/book/SkillCardView.h"
#include "features/skillcards/popup/SkillCardTags.h"
#include "features/skillcards/star/SkillUpStarView.h"
#include "formulas/Bonds.h"
#include "formulas/CardCost.h"
#include "gui/Bar.h"
#include "gui/Label.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "player/SkillCardBook.h"
#include "player/Upgrades.h"
#include "protocol/award.pb.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Cards.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"
#include "widgets/Effects.h"
#include "widgets/MyLabelTTFUtils.h"

namespace skillcards {
namespace {

namespace act = engine::act;
namespace tag = popup::tag;

constexpr auto kComposeSound = "music/music_wav/hechen.wav";
constexpr int kCopyConfirmText = 6003172;
constexpr float kCardScale = 0.7f;
constexpr engine::Color kBondColor{209, 192, 165};
constexpr engine::Color kActiveBondColor{0, 255, 0};

// A grade without a row in the table gives an empty text.
std::string gradeNote(const tables::SkillCard& kind, int grade) {
    const auto* row = kind.grade(grade);
    return row ? row->note : "";
}

/// The description when the popup opens: the note of what the card is now, and its energy cost.
std::string describe(const tables::SkillCard& kind, const player::PlayerSkillCard& card) {
    // An uncomposed card, at star 0, shows the note of grade 0 whatever grade its record holds.
    return fmt::format("{}\n使用消耗{}能量点", gradeNote(kind, card.star == 0 ? 0 : card.grade),
                       formulas::energyCost(card.grade, card.star));
}

} // namespace

SkillCardCompoudLayer::SkillCardCompoudLayer(engine::Engine& engine, SkillCards& cards, player::Id id)
    : Popup(engine, tag::kLayout), m_cards(cards), m_id(id) {
    // Read once at opening: a popup opened under a guide ignores backdrop taps for its whole life,
    // even after the guide ends.
    m_isGuided = cards.context.guide.running();
    layout()->onClick([this] {
        if (!m_isGuided && m_isSend) removeRoot();
    });
    core::backTaps(*this, {layout()});
    get(tag::kGradeUp)->onClick([this] { m_cards.openGradeUp(); });
    get(tag::kStarUp)->onClick([this] { m_cards.openStarUp(); });
    fill();
    updateRedSpot();
}

// The texts fade in from 0.45 to 0.65, while the fragment group rises 20 and fades in from 0.5 to
// 0.65. Only then is the opening over, the count shown and the guide told.
void SkillCardCompoudLayer::entered() {
    Popup::entered();
    keep(m_cards.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    m_isSend = true;
    const auto texts = get(tag::kTexts), group = get(tag::kFragmentGroup);
    texts->setOpacity(0);
    group->setOpacity(0);
    texts->run(act::sequence(act::delay(0.45f), act::fadeIn(0.2f)));
    // The laid-out position is kept before the group is lowered, since it is where the move must
    // end.
    const gui::Vec2 rest = group->position();
    group->setPosition(rest.x, rest.y - 20);
    group->run(
        act::sequence(act::delay(0.5f), act::parallel(act::fadeIn(0.15f), act::moveTo(0.15f, rest)), act::call([this] {
                          m_isOverAction = true;
                          get(tag::kCountHolder)->setVisible(true);
                          m_cards.context.guide.screenReady();
                      })));
}

// For a card the player does not hold, m_id is the template id itself. A stand-alone record is
// made from it, so the drawing code needs no separate case.
player::PlayerSkillCard SkillCardCompoudLayer::shown() const {
    if (const auto record = m_cards.player.cards.skillCards().find(m_id)) return *record;
    player::PlayerSkillCard none;
    none.id = m_id;
    none.templateId = static_cast<int>(m_id);
    return none;
}

void SkillCardCompoudLayer::fill() {
    core::Context& context = m_cards.context;
    const player::PlayerSkillCard card = shown();
    const auto* kind = context.tables.getSkillCardDataByKey(card.templateId);
    if (!kind) return;
    const auto holder = get(tag::kCardHolder);
    holder->removeAllChildren();
    const auto widget = widgets::createCardTemplate(
        context, widgets::faceOfSkillCard(context.tables, card.templateId, card.grade, card.star));
    // flushAll and the effects find the card by this tag, so it must be set before flushAll is
    // called below.
    widget->setTag(tag::kCard);
    widget->setScale(kCardScale);
    holder->addChild(widget);
    get(tag::kIconHolder)->removeAllChildren();
    get(tag::kIconHolder)
        ->addChild(widgets::getTipsIconCard(context, {proto::award::ARMING, kind->id, 0}, false, true));
    flushAll();
    // Has to follow flushAll, which writes the note without the energy cost and would overwrite
    // this text.
    setTextOf(tag::kDescription, describe(*kind, card));
    get(tag::kCountHolder)->setVisible(m_isOverAction);
}

// Brings every changeable part in line with the record. It also ends a reply's effect, so each
// effect must finish here or the popup stays closed to further input.
void SkillCardCompoudLayer::flushAll() {
    core::Context& context = m_cards.context;
    const player::PlayerSkillCard card = shown();
    const auto* kind = context.tables.getSkillCardDataByKey(card.templateId);
    if (!kind) return;
    const auto widget = get(tag::kCardHolder)->find(tag::kCard);
    if (widget) {
        if (const auto face = widgets::faceOfSkillCard(context.tables, card.templateId, card.grade, card.star))
            widgets::refreshCardTemplate(context, *widget, *face);
        // The base and level plate belong to a composed card; showUnderCard fades them in after
        // the first compose.
        widget->get(widgets::card::kBase)->setVisible(card.star != 0);
        widget->get(widgets::card::kLevelPlate)->setVisible(card.star != 0);
    }
    get(tag::kUnderCard)->setVisible(card.star != 0);
    setTextOf(tag::kName, player::skillCardName(*kind, card.star));
    get<gui::Label>(tag::kName)->setColor(widgets::getColorForQuality(card.grade));
    setTextOf(tag::kDescription, gradeNote(*kind, card.grade));
    fillBonds(card);
    setUpCompose(card);

    const bool mayGrow = card.star != 0 && m_cards.player.member.grade >= player::kCardGrowthLevel;
    // While the grade-up or star-up lies on top, a redraw must not bring back the controls that it
    // has hidden.
    const bool isCovered = m_cards.gradeUp() || m_cards.starUp();
    for (const gui::Tag button : {tag::kGradeUp, tag::kStarUp}) {
        get(button)->setVisible(mayGrow && !isCovered);
        get(button)->setEnabled(mayGrow);
    }
    if (isCovered) hideControls();
    // From here on the backdrop closes the popup again and the compose button sends again.
    m_isOverEffect = m_isSend = true;
    updateRedSpot();
    // Captures the guide and not the popup, so the delayed call does not depend on the popup still
    // existing.
    widgets::callLater(context, 0.5f, [&guide = context.guide] { guide.screenReady(); });
}

// Labels are filled without gaps, while the active state is looked up by star index. With notes at
// indices 0 and 2, the first two labels are used and the second asks for index 2. The template is
// dereferenced untested, so callers must have found it first, as flushAll does.
void SkillCardCompoudLayer::fillBonds(const player::PlayerSkillCard& card) {
    const auto* kind = m_cards.context.tables.getSkillCardDataByKey(card.templateId);
    const auto active = formulas::isSkillOpenFetter(*kind, card.star, player::company(m_cards.player));
    int label = 0;
    for (int star = 0; star < std::ssize(kind->Star) && label < tag::kBondLabels; ++star) {
        if (kind->Star[star].note.empty()) continue;
        const auto bond = get<gui::Label>(gui::Tag{tag::kFirstBond.value + label++});
        bond->setText(kind->Star[star].note);
        const auto found = active.find(star);
        bond->setColor(found != active.end() && found->second ? kActiveBondColor : kBondColor);
    }
    // Blanks the labels left over, which may still hold earlier text.
    for (; label < tag::kBondLabels; ++label) setTextOf(gui::Tag{tag::kFirstBond.value + label}, "");
}

// Chooses one of three actions. With a need of 30, a card at 12 leads to where fragments are
// found, one at 30 and star 0 sends the first compose, and one at 30 with a star asks before
// making a copy. Each redraw sets the handler anew, so it follows the record.
void SkillCardCompoudLayer::setUpCompose(const player::PlayerSkillCard& card) {
    const auto* kind = m_cards.context.tables.getSkillCardDataByKey(card.templateId);
    const auto compose = get(tag::kCompose);
    const auto bar = get<gui::Bar>(tag::kFragmentBar);
    compose->setVisible(true);
    compose->setEnabled(true);
    bar->setPercent(100);
    showCount(fmt::format("{}/{}", card.patch, kind->patch));
    if (card.patch < kind->patch) {
        bar->setPercent(static_cast<float>(player::cardFragments(card.patch, kind->patch, 0).percent));
        compose->onClick(
            [this, templateId = card.templateId] { m_cards.goToObtainViewer(templateId, proto::award::ARMING); });
    } else if (card.star == 0) {
        // m_isSend is read at the tap and not when drawn, so a tap during a running effect sends
        // nothing.
        compose->onClick([this, id = card.id] {
            if (m_isSend) m_cards.sendCompose(id);
        });
    } else {
        compose->onClick([this, templateId = card.templateId] {
            if (m_isSend) confirmCopy(templateId);
        });
    }
    // Once composed, a card needs this function open for the button to appear at all, even to look
    // for fragments. The first compose does not depend on it.
    if (card.star != 0 && !m_cards.player.functions.isOpenFun(core::FUN_TECHNOLOGY)) {
        compose->setVisible(false);
        compose->setEnabled(false);
    }
}

void SkillCardCompoudLayer::showCount(const std::string& text) {
    const auto holder = get(tag::kCountHolder);
    holder->removeAllChildren();
    holder->add<gui::Label>(text, widgets::kFragmentCounterStyle);
}

// The request leaves only from the confirmation's handler; dismissing the question sends nothing.
void SkillCardCompoudLayer::confirmCopy(int templateId) {
    m_cards.context.alerts.showOkTipsView(m_cards.context.texts.getbyKey(kCopyConfirmText), {},
                                          [this, templateId] { m_cards.sendCopy(templateId); });
}

void SkillCardCompoudLayer::copyMade() {
    burstOn(m_cards.context, get(tag::kCardHolder)->find(tag::kCard));
    flushAll();
}

void SkillCardCompoudLayer::composed(engine::Ref<SkillUpStarView> starUp) {
    core::Context& context = m_cards.context;
    // The record already has its new star, but the widgets are not yet redrawn, so the plate under
    // the card still tells the state before the reply. This must be read before any flushAll.
    const bool wasFirstCompose = !get(tag::kUnderCard)->isVisible();
    setEffectRunning();
    const player::PlayerSkillCard card = shown();
    // Only the name changes at once; the rest waits until the flight has reached the card.
    setTextOf(tag::kName, player::skillCardName(*context.tables.getSkillCardDataByKey(card.templateId), card.star));
    context.sound.playSoundEffect(kComposeSound);
    // The flight starts at the button that was tapped: the star-up's own when that view is open,
    // otherwise the popup's compose button.
    const auto from = starUp ? starUp->starUpButton() : get(tag::kCompose);
    flyToCard(context, *from, 0, get(tag::kCardHolder)->find(tag::kCard),
              [this, wasFirstCompose, starUp] { wasFirstCompose ? showUnderCard() : starRaised(starUp); });
}

// The plate slides out from behind the card to its laid-out position, which is saved before it is
// moved. The full redraw comes at 0.95, after 0.2 of waiting, 0.25 of motion and a pause of 0.5.
void SkillCardCompoudLayer::showUnderCard() {
    const auto under = get(tag::kUnderCard);
    const gui::Vec2 rest = under->position();
    under->setVisible(true);
    under->setOpacity(0);
    under->setPosition(get(tag::kCardHolder)->position());
    under->run(act::sequence(act::delay(0.2f), act::parallel(act::fadeIn(0.25f), act::moveTo(0.25f, rest)),
                             act::delay(0.5f), act::call([this] { flushAll(); })));
    const auto card = get(tag::kCardHolder)->find(tag::kCard);
    // Without a card widget only the frame effects are dropped; the redraw is already scheduled
    // above.
    if (!card) return;
    // These parts were hidden at star 0. They are made visible at zero opacity and fade in with
    // the same timing as the plate.
    for (const gui::Tag part : {widgets::card::kBase, widgets::card::kLevelPlate}) {
        const auto frame = card->get(part);
        frame->setVisible(true);
        frame->setOpacity(0);
        frame->run(act::sequence(act::delay(0.2f), act::fadeIn(0.25f)));
    }
}

void SkillCardCompoudLayer::starRaised(const engine::Ref<SkillUpStarView>& starUp) {
    flushAll();
    // The star-up may have been closed during the wait. The captured reference keeps the object,
    // and isRunning tells whether it is still shown.
    widgets::callLater(m_cards.context, 0.2f, [starUp] {
        if (starUp.isRunning()) starUp->showInfo();
    });
}

// Needs a real record, as a card not held has nothing to raise. At star 0 both dots are off.
void SkillCardCompoudLayer::updateRedSpot() {
    const auto record = m_cards.player.cards.skillCards().find(m_id);
    if (!record) return;
    const player::Player& player = m_cards.player;
    const auto mark = [](gui::Widget& button, bool lit) {
        // A button without a dot that needs none is left alone, so no dot is made just to be
        // hidden.
        if (!lit && !button.find(widgets::kRedSpot)) return;
        const auto dot = widgets::createRedSpot(button);
        // Ten in from the right and top edges, measured from the middle: on a button of 100 by 60
        // the dot stands at 40, 20.
        dot->setPosition(button.size().width / 2 - 10, button.size().height / 2 - 10);
        dot->setVisible(lit);
    };
    mark(*get(tag::kGradeUp), record->star != 0 && player::canRaiseGrade(player, *record));
    mark(*get(tag::kStarUp), record->star != 0 && player::isSkillCardCanUpStar(player, *record));
}

void SkillCardCompoudLayer::hideControls() {
    for (const gui::Tag hidden : {tag::kGradeUp, tag::kStarUp, tag::kTexts, tag::kBackground, tag::kFragmentGroup})
        get(hidden)->setVisible(false);
}

void SkillCardCompoudLayer::showControls() {
    for (const gui::Tag widget : {tag::kTexts, tag::kBackground, tag::kFragmentGroup}) get(widget)->setVisible(true);
    // The two growth buttons are not simply switched back on, because the card or the player's
    // level may not allow growth.
    const bool mayGrow = shown().star != 0 && m_cards.player.member.grade >= player::kCardGrowthLevel;
    get(tag::kGradeUp)->setVisible(mayGrow);
    get(tag::kStarUp)->setVisible(mayGrow);
}

void SkillCardCompoudLayer::removeRoot() {
    // The id is taken and cleared in one step, so one change refreshes the book at most once.
    const player::Id changed = std::exchange(m_cards.mianArmingId, 0);
    removeFromParent();
    // A grade-up leaves the id negated, so both signs are compared: for card 57, either 57 or -57
    // refreshes the book. A change to another card does not.
    if ((changed == m_id || -changed == m_id) && m_cards.book()) m_cards.book()->initData();
}

} // namespace skillcards
