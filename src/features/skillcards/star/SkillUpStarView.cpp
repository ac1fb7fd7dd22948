/*
 * Draws what a card gains with its stars and what the next star costs, and sends the request for
 * it. showInfo looks the card up afresh by its id, so it can be called again whenever the record
 * changes; it fills the effects, then the costs, whose result switches the button. The screen
 * hides the controls of the popup below it on entering and shows them again when it is left
 * through backEventBtn.
 */
#include "features/skillcards/star/SkillUpStarView.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Input.h"
#include "features/skillcards/Motions.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/popup/SkillCardCompoudLayer.h"
#include "features/skillcards/star/SkillUpStarTags.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "player/SkillCardBook.h"
#include "player/Upgrades.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Colors.h"

namespace skillcards {
namespace {

namespace tag = star::tag;

constexpr float kRowHeight = 30;
constexpr float kIconStep = 80;
constexpr float kIconScale = 0.8f;
constexpr float kCostSize = 24;
constexpr float kTouchBlock = 2;
// An enhancement not yet gained is written in the brown of text on parchment, which its list is.
constexpr engine::Color kGained{20, 245, 15}, kShort{245, 20, 15}, kCaption{255, 255, 0}, kPlain{90, 52, 24};
// The bright colours take the ink outline of our lettering to read on the parchment; the brown needs none.
constexpr engine::Color kInk{42, 26, 36};
constexpr float kOutline = 1.5f;
constexpr const char* kGradeNames[]{"白色", "绿色", "蓝色", "紫色", "橙色", "金色", "红色"};

// Qualities count from 1: 1 gives the first name and 7 the last. A number outside that range, such
// as 0 or 8, gives an empty text instead of reading past the array.
std::string gradeName(int quality) {
    return quality >= 1 && quality <= std::ssize(kGradeNames) ? kGradeNames[quality - 1] : "";
}

gui::Ref<gui::Label> label(engine::Engine& engine, std::string text, float size, engine::Color color) {
    const float outline = color == kPlain ? 0 : kOutline;
    return engine.make<gui::Label>(
        std::move(text), engine::TextStyle{.size = size, .color = color, .outline = outline, .outlineColor = kInk});
}

} // namespace

SkillUpStarView::SkillUpStarView(engine::Engine& engine, SkillCards& cards, player::Id cardId)
    : Root(engine, tag::kLayout), m_cards(cards), m_cardId(cardId) {
    get(tag::kBack)->onClick([this] { backEventBtn(); });
    core::backTaps(*this, {get(tag::kBack)});
    get(tag::kStarUp)->onClick([this] { upStarEvent(); });
    showInfo();
}

// The popup may be gone by now, hence the check. What is hidden here is shown again by
// backEventBtn.
void SkillUpStarView::entered() {
    Root::entered();
    if (const auto popup = m_cards.popup()) popup->hideControls();
    slideIn(*get(tag::kPanel));
}

gui::Ref<gui::Widget> SkillUpStarView::starUpButton() const {
    return get(tag::kStarUp);
}

// A card no longer in the record leaves the screen as it was.
void SkillUpStarView::showInfo() {
    const auto card = m_cards.player.cards.skillCards().find(m_cardId);
    if (!card) return;
    showEffects(*card);
    const auto* kind = m_cards.context.tables.getSkillCardDataByKey(card->templateId);
    const bool hasStep = kind && kind->starStepFrom(card->star);
    // The order matters: showCosts dereferences the step from the current star, so it may run only
    // once that step is known to exist. A card without a further step gets a button that is
    // switched off.
    const bool isEnough = hasStep && showCosts(*card);
    const auto button = get<gui::Button>(tag::kStarUp);
    button->setEnabled(isEnough);
    button->setBright(isEnough);
}

void SkillUpStarView::showEffects(const player::PlayerSkillCard& card) {
    const auto* kind = m_cards.context.tables.getSkillCardDataByKey(card.templateId);
    const auto list = get<gui::ScrollView>(tag::kEffects);
    const float width = list->size().width;
    // The content is at least as tall as the list, so that a few rows still begin at its top. Five
    // rows need 150; in a list 200 tall the content stays 200, and the first row is centred at
    // 185.
    const float height = std::max(list->size().height, kRowHeight * std::ssize(kind->upStarCost));
    list->content()->removeAllChildren();
    list->setContentSize({width, height});
    for (int row = 0; row < std::ssize(kind->upStarCost); ++row) {
        // Row 0 describes what the second star brings, hence the 2. At star 3, rows 0 and 1 are
        // gained and row 2 is not.
        const bool isGained = card.star >= row + 2;
        const auto line = label(engine(), kind->upStarCost[row].describ, 17, isGained ? kGained : kPlain);
        line->setAnchor({0, 0.5f});
        line->setFitWidth(width - 8);
        line->setPosition(4, height - kRowHeight * (row + 0.5f));
        list->content()->addChild(line);
    }
    list->scrollToTop();
}

// Goes through all the conditions without stopping at the first shortage, so that each is drawn in
// its own colour. The caller must have made sure that there is a step from the card's star.
bool SkillUpStarView::showCosts(const player::PlayerSkillCard& card) {
    const player::Player& player = m_cards.player;
    const auto* kind = m_cards.context.tables.getSkillCardDataByKey(card.templateId);
    const tables::CardStarStep& step = *kind->starStepFrom(card.star);
    const auto area = get(tag::kCosts);
    area->removeAllChildren();
    const gui::Vec2 middle{0, 0}; // The area is anchored at its middle.
    bool isEnough = true;

    const bool hasGrade = card.grade >= step.quality;
    isEnough = isEnough && hasGrade;
    const auto caption = label(engine(), "需求品阶:", 22, hasGrade ? kCaption : kShort);
    const auto grade =
        label(engine(), gradeName(step.quality), 22, hasGrade ? widgets::getColorForStar(step.quality) : kShort);
    caption->setAnchor({1, 0.5f});
    grade->setAnchor({0, 0.5f});
    caption->setPosition(middle.x, middle.y + 66);
    grade->setPosition(middle.x, middle.y + 66);
    area->addChild(caption);
    area->addChild(grade);

    struct Cost {
        tables::Award award;
        std::string name;
        std::int64_t held;
        std::int64_t needed;
        bool isWhole;
    };
    std::vector<Cost> costs;
    // A cost of zero gets no icon. Fragments are counted on the card's own record, diamonds on the
    // player's, and items among the player's cards.
    if (step.fragment != 0)
        costs.push_back({{proto::award::ARMING, card.templateId, 0}, kind->name, card.patch, step.fragment, false});
    if (step.diamond != 0)
        costs.push_back({{proto::award::GOLD, 0, 0}, "钻石", player.member.getDiamond(), step.diamond, true});
    for (const tables::ItemCount& item : step.item) {
        const auto* itemKind = m_cards.context.tables.getItemDataByKey(item.id);
        costs.push_back({{proto::award::ITEM, item.id, 0},
                         itemKind ? itemKind->name : "",
                         player.cards.itemCount(item.id),
                         item.count,
                         true});
    }
    // Centres the row of icons on the middle: three costs stand at -80, 0 and 80, a single one at
    // 0.
    const float first = middle.x - kIconStep * (std::ssize(costs) - 1) / 2;
    for (int index = 0; index < std::ssize(costs); ++index) {
        const Cost& cost = costs[index];
        const bool has = cost.held >= cost.needed;
        isEnough = isEnough && has;
        const auto icon = cost.award.type == proto::award::ITEM
                              ? widgets::getTipsIconCard(m_cards.context, cost.award, false, true)
                              : widgets::getIconCard(m_cards.context, cost.award, {.counted = false});
        icon->setScale(kIconScale);
        icon->setPosition(first + kIconStep * index, middle.y + 14);
        area->addChild(icon);
        // The labels belong to the icon and shrink with it, so that names of four characters stand 80 apart.
        const auto count =
            label(engine(), fmt::format("{}/{}", cost.held, cost.needed), kCostSize, has ? kGained : kShort);
        count->setPosition(0, -60);
        icon->addChild(count);
        const auto name = label(engine(), cost.name, kCostSize, kPlain);
        // The width is in the icon's own units, before its scale: 78 / 0.8 = 97.5, which comes to
        // 78 on the screen and leaves 2 between neighbouring names.
        name->setFitWidth((kIconStep - 2) / kIconScale);
        name->setPosition(0, -90);
        icon->addChild(name);
    }

    // Unlike the costs above, gold has its line even when the step asks for none.
    const bool hasGold = player.member.gold >= step.gold;
    isEnough = isEnough && hasGold;
    const auto goldCaption = label(engine(), "需求金币:", 22, kCaption);
    const auto gold = label(engine(), std::to_string(step.gold), 22, hasGold ? kGained : kShort);
    // Both texts are measured so that the pair is centred as one line. With a caption 100 wide and
    // an amount 40 wide, the caption starts at -70 and the amount at 30.
    const float lineWidth = goldCaption->textSize().width + gold->textSize().width;
    goldCaption->setAnchor({0, 0.5f});
    gold->setAnchor({0, 0.5f});
    goldCaption->setPosition(middle.x - lineWidth / 2, middle.y - 84);
    gold->setPosition(middle.x - lineWidth / 2 + goldCaption->textSize().width, middle.y - 84);
    area->addChild(goldCaption);
    area->addChild(gold);
    return isEnough;
}

// Touches are blocked before the request goes out, so that a second tap does not send it again at
// once. Nothing is redrawn here: the new star appears when showInfo runs after the record has
// changed.
void SkillUpStarView::upStarEvent() {
    m_cards.context.engine.input().blockTouches(kTouchBlock);
    m_cards.sendCompose(m_cardId);
}

// Removal comes last, since it may release this view and nothing may use its members afterwards.
void SkillUpStarView::backEventBtn() {
    if (const auto popup = m_cards.popup()) popup->showControls();
    removeFromParent();
}

} // namespace skillcards
