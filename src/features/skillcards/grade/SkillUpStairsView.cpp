/*
 * Shows what the next grade of a skill card brings and costs, sends the request, and plays the
 * effect once the grade has risen. showInfo redraws everything from the player's record and
 * decides there what the button does: raise the grade or lead to the material. The view lies over
 * the card popup, hides that popup's controls on entering and gives them back on leaving. After a
 * successful reply gradeRaised runs the flight, redraws the popup and then this view.
 */
#include "features/skillcards/grade/SkillUpStairsView.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Input.h"
#include "features/skillcards/Motions.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/grade/SkillUpTags.h"
#include "features/skillcards/popup/SkillCardCompoudLayer.h"
#include "features/skillcards/popup/SkillCardTags.h"
#include "formulas/CardCost.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "player/SkillCardBook.h"
#include "player/Upgrades.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Effects.h"

namespace skillcards {
namespace {

/// The item that every grade-up is looked for by.
constexpr int kGradeUpItem = 10001;

namespace tag = grade::tag;

constexpr int kLevelNeededText = 6003182, kLevelShortText = 6003183, kObtainText = 4000739, kTopGradeText = 4000738;
constexpr auto kGradeSound = "music/music_wav/hechen.wav";
constexpr float kIconStep = 90;
constexpr float kTouchBlock = 2;
constexpr float kFlightTurn = 40;
constexpr engine::Color kGreen{0, 255, 0}, kRed{255, 0, 0};

// Joins the note of a grade with the energy cost at that grade and star, so that the present and
// the next effect read alike.
std::string effectText(const tables::CardGrade& row, int grade, int star) {
    return fmt::format("{},使用消耗{}能量点", row.note, formulas::energyCost(grade, star));
}

} // namespace

SkillUpStairsView::SkillUpStairsView(engine::Engine& engine, SkillCards& cards, player::Id cardId)
    : Root(engine, tag::kLayout), m_cards(cards), m_cardId(cardId) {
    // The laid-out title is saved before the first showInfo, which may replace it with the obtain
    // text; later redraws put it back from here.
    m_buttonTitle = get<gui::Button>(tag::kUpGrade)->text();
    get(tag::kBack)->onClick([this] { backEventBtn(); });
    core::backTaps(*this, {get(tag::kBack)});
    showInfo();
}

void SkillUpStairsView::entered() {
    Root::entered();
    keep(m_cards.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    // Paired with showControls in backEventBtn: leaving by another way would keep the popup bare
    // until its controls are shown again.
    if (const auto popup = m_cards.popup()) popup->hideControls();
    slideIn(*get(tag::kPanel), [this] { m_cards.context.guide.screenReady(); });
}

gui::Ref<gui::Widget> SkillUpStairsView::upGradeButton() const {
    return get(tag::kUpGrade);
}

// When the record, its template or the row of its grade is missing, nothing is touched and the
// previous drawing stays.
void SkillUpStairsView::showInfo() {
    const player::Player& player = m_cards.player;
    const auto card = player.cards.skillCards().find(m_cardId);
    const auto* kind = card ? m_cards.context.tables.getSkillCardDataByKey(card->templateId) : nullptr;
    const auto* row = kind ? kind->grade(card->grade) : nullptr;
    if (!row) return;
    setTextOf(tag::kEffect, effectText(*row, card->grade, card->star));
    const auto button = get<gui::Button>(tag::kUpGrade);
    // At the top grade there is no next row to read, so this branch must return before the lines
    // below, which dereference the needed level and the row of grade + 1 without a test.
    if (player::isTopGrade(player, *card)) {
        const auto costs = get(tag::kCosts);
        costs->removeAllChildren();
        costs->add<gui::Label>(m_cards.context.texts.getbyKey(kTopGradeText),
                               engine::TextStyle{.size = 24, .color = {255, 243, 214}});
        setTextOf(tag::kLevelNeeded, "");
        setTextOf(tag::kNextEffect, "");
        button->setTouchable(false);
        button->setBright(false);
        for (const gui::Tag hidden : {tag::kArrow, tag::kGoldIcon, tag::kGold}) get(hidden)->setVisible(false);
        return;
    }
    const int needed = *player::getUpGrad(player, card->grade);
    setTextOf(tag::kLevelNeeded, m_cards.context.texts.getbyKey(kLevelNeededText) + std::to_string(needed));
    // Reaching the level exactly is enough: a need of 30 is green at level 30 and red at level 29.
    get<gui::Label>(tag::kLevelNeeded)->setColor(needed > player.member.grade ? kRed : kGreen);
    setTextOf(tag::kNextEffect, effectText(*kind->grade(card->grade + 1), card->grade + 1, card->star));
    const bool isHeld = showCosts(row->upUse);
    button->setTouchable(true);
    button->setBright(true);
    button->setText(isHeld ? m_buttonTitle : m_cards.context.texts.getbyKey(kObtainText));
    // The choice is fixed when drawn, so showInfo has to run again after the stock changes. A
    // level that is too low does not alter it; upStarEvent answers that case with a toast.
    button->onClick([this, isHeld] { isHeld ? upStarEvent() : isIndSyn(); });
}

// Goes through the whole list even after a shortage, so each cost gets its own colour. The result
// is true for an empty list.
bool SkillUpStairsView::showCosts(const std::vector<tables::Award>& cost) {
    const player::Player& player = m_cards.player;
    const auto costs = get(tag::kCosts);
    costs->removeAllChildren();
    setTextOf(tag::kGold, "");
    bool isHeld = true;
    std::vector<gui::Ref<gui::Widget>> icons;
    for (const tables::Award& triple : cost) {
        const bool isEnough = player::IsItemOK(player, triple);
        isHeld = isHeld && isEnough;
        // Silver has a label of its own and is left out of the icons, so it takes no place in the
        // centred row. It still counts towards the result.
        if (triple.type == proto::award::SILVER) {
            setTextOf(tag::kGold, triple.value);
            get<gui::Label>(tag::kGold)->setColor(isEnough ? kGreen : kRed);
            continue;
        }
        const auto icon = widgets::getTipsIconCard(m_cards.context, {triple.type, triple.subValue, 0});
        const auto count = icon->add<gui::Label>(
            fmt::format("{}/{}", player.getByTypeAndKey(triple.type, triple.subValue), triple.value),
            engine::TextStyle{.size = 20, .color = isEnough ? kGreen : kRed});
        count->setPosition(0, -56);
        costs->addChild(icon);
        icons.push_back(icon);
    }
    // Centres the row on zero: three icons stand at -90, 0 and 90, two at -45 and 45. std::ssize
    // is signed, so an empty list does not wrap around when 1 is subtracted.
    const float first = -kIconStep * (std::ssize(icons) - 1) / 2;
    for (int index = 0; index < std::ssize(icons); ++index) icons[index]->setPosition(first + kIconStep * index, 10);
    return isHeld;
}

// Looks the card up again, since the record may have changed after the button was drawn. The
// top-grade test must precede the dereference of the needed level.
void SkillUpStairsView::upStarEvent() {
    core::Context& context = m_cards.context;
    const auto card = m_cards.player.cards.skillCards().find(m_cardId);
    if (!card || player::isTopGrade(m_cards.player, *card)) return;
    if (*player::getUpGrad(m_cards.player, card->grade) > m_cards.player.member.grade)
        return context.toasts.create(context.texts.getbyKey(kLevelShortText));
    // Touches are blocked only once every check has passed, so a refused tap leaves the screen
    // responsive.
    context.engine.input().blockTouches(kTouchBlock);
    m_cards.sendUpGrade(m_cardId);
}

// Leads to the one fixed item whichever material is short.
void SkillUpStairsView::isIndSyn() {
    m_cards.goToObtainViewer(kGradeUpItem, proto::award::ITEM);
}

void SkillUpStairsView::backEventBtn() {
    if (const auto popup = m_cards.popup()) popup->showControls();
    removeFromParent();
}

// The handlers hold references to both screens, so the objects outlive the flight even if the
// player closes them. Being alive is not being on screen, hence the isRunning test before each
// redraw.
void SkillUpStairsView::gradeRaised(SkillCardCompoudLayer& popup) {
    core::Context& context = m_cards.context;
    popup.setEffectRunning();
    context.sound.playSoundEffect(kGradeSound);
    const gui::Ref<SkillCardCompoudLayer> shown = &popup;
    const gui::Ref<SkillUpStairsView> self = this;
    flyToCard(context, *get(tag::kUpGrade), kFlightTurn, popup.get(popup::tag::kCardHolder)->find(popup::tag::kCard),
              [&context, self, shown] {
                  // The popup is redrawn as the flight ends, and this view 0.2 later, so the two
                  // changes follow one another.
                  if (shown.isRunning()) shown->flushAll();
                  widgets::callLater(context, 0.2f, [self] {
                      if (self.isRunning()) self->showInfo();
                  });
              });
}

} // namespace skillcards
