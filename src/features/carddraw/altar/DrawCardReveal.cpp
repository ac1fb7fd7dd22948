// The reveal of a draw on the altar: the chosen book flies aside, the altar sinks on the first draw of a visit, a
// burst plays, and the prizes come out: whole cards rise out of the altar, all else flies out as icons.
#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "player/Player.h"
#include "protocol/chooseCard.pb.h"
#include "tables/AnimationPaths.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/MusicConfig.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Cards.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"
#include "widgets/Figures.h"
#include "widgets/MyLabelTTFUtils.h"

namespace carddraw {
namespace {

namespace act = engine::act;
namespace draw = proto::chooseCard;

// The same three paths stand in kEffectFiles in CardDraw.h, which are loaded before the altar
// opens. A path changed here alone would no longer be among the files read in advance.
constexpr auto kBurstFile = "newSource/effect/UIchouka_2/UIchouka_2.ExportJson";
constexpr auto kColumnFile = "newSource/effect/ef_zhaohuan_guangzhu/ef_zhaohuan_guangzhu.ExportJson";
constexpr auto kCardLightFile = "newSource/effect/ef_zhaohuan_guangzhumax/ef_zhaohuan_guangzhumax.ExportJson";
// Height of the band that clips a rising card. The card starts at y -100, under the band's lower
// edge, so it seems to come out of the altar as it moves up to 170.
constexpr float kBandHeight = 500;
constexpr gui::Tag kCardLight{-5122};

constexpr gui::Vec2 kShake[]{{7, -5}, {-7, 5}, {6, -5}, {-6, 5}, {5, -5}, {-5, 5}, {6, -5}, {-6, 5}, {5, -5}, {-5, 5},
                             {4, -5}, {-4, 5}, {3, -5}, {-3, 5}, {4, -5}, {-4, 5}, {3, -5}, {-3, 5}, {0, 0}};

/// How a whole card rises and shows itself. Places on the card are measured from its lower-left corner, as the card's
/// own pictures are; `star` and `ribbon` from its centre, where the layout puts them.
struct LargeCardLook {
    float startScale;
    gui::Vec2 name;
    float nameScale;
    gui::Vec2 figureBy;
    gui::Vec2 star;
    gui::Vec2 ribbon;
    gui::Vec2 frame;
    // The card's base appears at this scale and settles to 1 within popTime, while the card as a
    // whole goes from startScale to popScale.
    float popFrom;
    float popTime;
    float popScale;
    /// Where the show ends: shrinking in place in a one-draw, onto its slot in a ten-draw.
    struct Shrink {
        float scale;
        float time;
    } oneShrink, tenShrink;
};

constexpr LargeCardLook kHeroLook{.startScale = 0.9f,
                                  .name = {67, -35},
                                  .nameScale = 1,
                                  .figureBy = {-67, -85},
                                  .star = {0, 75},
                                  .ribbon = {0, -60},
                                  .frame = {67, 75},
                                  .popFrom = 1.3f,
                                  .popTime = 0.3f,
                                  .popScale = 1,
                                  .oneShrink = {0.35f, 0.1f},
                                  .tenShrink = {0.4f, 0.2f}};
constexpr LargeCardLook kSkillLook{.startScale = 0.4f,
                                   .name = {150, -55},
                                   .nameScale = 2,
                                   .star = {0, 175},
                                   .ribbon = {0, -132},
                                   .frame = {150, 180},
                                   .popFrom = 2,
                                   .popTime = 0.4f,
                                   .popScale = 0.6f,
                                   .oneShrink = {0.2f, 0.2f},
                                   .tenShrink = {0.2f, 0.2f}};

// A negative value marks a prize that is not shown, though it stays in the award that gets
// applied. Zero counts as shown: it stands for a whole card, as isCard reads it.
bool isShownPrize(const proto::award::AwardItemGPB& prize) {
    return prize.value() >= 0;
}

bool isHero(const proto::award::AwardItemGPB& prize) {
    return prize.type() == proto::award::GENERAL;
}

/// The name of a prize and its colour; no name for a currency or an unknown template.
std::pair<std::string, engine::Color> nameOf(const tables::Tables& tables, int kind, int templateId) {
    constexpr engine::Color kWhite{255, 255, 255};
    if (kind == proto::award::GENERAL) {
        if (const auto* hero = tables.getGeneralDataByKey(templateId)) return {hero->name, kWhite};
    } else if (kind == proto::award::ARMING || kind == proto::award::SKILLCARD) {
        // Skill cards and equipment can both arrive as armings, so the skill cards are searched
        // first; an id found there never reaches the equipment table.
        if (const auto* card = tables.getSkillCardDataByKey(templateId)) return {card->name, kWhite};
        if (const auto* piece = tables.getArmingDataByKey(templateId))
            return {piece->name, widgets::getColorForStar(piece->character)};
    } else if (kind == proto::award::ITEM) {
        if (const auto* item = tables.getItemDataByKey(templateId))
            return {item->name, widgets::getColorForStar(item->quite)};
    }
    return {{}, kWhite};
}

/// The hero's figure card or the skill card that rises, its parts laid out for the show and its base hidden.
gui::Ref<gui::Widget> largeCard(core::Context& context, const proto::award::AwardItemGPB& prize,
                                const LargeCardLook& look) {
    using namespace widgets::card;
    const int templateId = static_cast<int>(prize.subvalue());
    const bool hero = isHero(prize);
    const auto face = hero ? widgets::faceOfHeroTemplate(context.tables, templateId)
                           : widgets::faceOfSkillCard(context.tables, templateId);
    gui::Ref<gui::Widget> card;
    if (hero && face) card = widgets::creatCardMov(context, *face, true);
    if (!hero) card = widgets::createCardTemplate(context, face);
    if (!card) card = context.engine.make<gui::Widget>();
    card->setTag(tag::kLargeCard);
    card->setScale(look.startScale);
    // Children are placed from the card's centre, and this shift converts a place measured from
    // the lower-left corner. On a card of 134 by 150 it is (-67, -75), so a hero's frame at (67,
    // 75) lands on (0, 0).
    const gui::Vec2 corner{-card->size().width / 2, -card->size().height / 2};
    if (face) {
        card->get(kBase)->setVisible(false);
        const auto frame = card->get(kFrame);
        frame->setAnchor({0.5f, 0.5f});
        // A hero stands in front of the ribbon, which no longer carries the stars.
        if (hero) frame->setZ(1);
        frame->setPosition(corner + look.frame);
        if (const auto figure = frame->find<engine::Armature>(widgets::kFigure))
            figure->setPosition(figure->position() + look.figureBy);
        card->get(kStars)->setPosition(look.star);
        // The name that the ribbon carries goes with it.
        const auto ribbon = card->get(kRibbon);
        const auto ribbonName = card->get(kName);
        // The name moves by the same distance as the ribbon, so this must run before the ribbon
        // gets its new place. With the ribbon at (0, -50) and the name at (5, -48), a move to (0,
        // -60) takes the name to (5, -58).
        ribbonName->setPosition(ribbonName->position() + look.ribbon - ribbon->position());
        ribbon->setPosition(look.ribbon);
        // Held by its top-right corner, the picture keeps its place on the card (a figure card has none).
        if (const auto picture = card->find(kPicture)) {
            picture->setAnchor({1, 1});
            picture->setPosition(picture->position() + gui::Vec2{picture->size().width, picture->size().height} / 2);
        }
    }
    const auto [name, colour] = nameOf(context.tables, prize.type(), templateId);
    const auto label = widgets::textAddOutline(context.engine, name, 30, colour, {1});
    label->setTag(tag::kCardName);
    label->setPosition(corner + look.name);
    // The card's own scale multiplies this one: after the pop a skill card's name stands at 2 x
    // 0.6 = 1.2 and a hero's at 1 x 1.
    label->setScale(look.nameScale);
    label->setVisible(false);
    card->addChild(label);
    return card;
}

} // namespace

// Builds the small icon of a prize with its name beneath. The reveal later finds that label by
// kPrizeName to hide and show it, so the label is added even when the name is empty.
gui::Ref<gui::Widget> getShowCard(core::Context& context, int templateId, int awardKind, std::int64_t count) {
    const tables::Award award{static_cast<tables::AwardType>(awardKind), templateId, count};
    gui::Ref<gui::Widget> icon;
    if (awardKind != proto::award::GENERAL || context.tables.getGeneralDataByKey(templateId))
        icon = widgets::getTipsIconCard(context, award, false, count == 0);
    // An icon that could not be made still carries its label.
    if (!icon) icon = context.engine.make<gui::Widget>();
    const auto [name, colour] = nameOf(context.tables, awardKind, templateId);
    const auto label = widgets::textAddOutline(context.engine, name, 24, colour, {1});
    label->setName(tag::kPrizeName);
    label->setPosition(0, -60);
    icon->addChild(label);
    return icon;
}

// Tells whether a prize rises as a whole card or flies out as an icon. The value counts pieces,
// with 0 for a whole card: if a template needs 30, then 0, 30 and 45 rise, and 10 flies. An
// unknown template is never a card.
bool isCard(core::Context& context, const proto::award::AwardItemGPB& prize) {
    const int templateId = static_cast<int>(prize.subvalue());
    if (prize.type() == proto::award::GENERAL) {
        const auto* hero = context.tables.getGeneralDataByKey(templateId);
        const bool isWhole = hero && (prize.value() == 0 || prize.value() >= hero->patch);
        // Its figure rises with the large card, and is read now so that the reveal does not wait for it.
        if (isWhole) widgets::preloadFigure(context, tables::rolePath(hero->headPic));
        return isWhole;
    }
    // Skill cards come as armings; the kind of skill-card icons never brings a whole one.
    if (prize.type() == proto::award::ARMING) {
        const auto* card = context.tables.getSkillCardDataByKey(templateId);
        return card && (prize.value() == 0 || prize.value() >= card->patch);
    }
    return false;
}

// Ends the wait for the reply and starts the reveal. The award is copied into m_revAward, because
// the animations read it after this call has returned.
void DrawCardView::revSend(const draw::STCChoose& reply) {
    m_isWaiting = false;
    m_drawWait = {};
    m_revAward = reply.award();
    m_isRevealing = true;
    for (const auto& prize : m_revAward.awarditems()) {
        // Called for its side effect alone: the figures of whole heroes are preloaded before the
        // burst plays.
        if (isShownPrize(prize) && isHero(prize)) isCard(m_owner.context, prize);
    }
    startEff();
}

// The grid stands 80 higher than the altar's own, so that its second row clears the chosen book in the lower left.
gui::Vec2 DrawCardView::slotOf(int slot) const {
    // Slots run from 1 to 10, five to a row. Slot 5 lies at x -400 + 4 x 180 = 320 and y 380; slot
    // 6 opens the second row at x -400 and y 240. Dividing by 6 gives 0 up to slot 5 and 1 from
    // slot 6 to 10.
    return {-400.f + static_cast<float>((slot - 1) % 5) * 180, 380.f - static_cast<float>(slot / 6) * 140};
}

void DrawCardView::startEff() {
    core::Context& context = m_owner.context;
    const gui::Size screen = context.engine.screenSize();
    get(tag::kResultDecoration)->setVisible(false);
    const auto close = get(tag::kClose);
    close->setVisible(false);
    close->setTouchable(false);
    m_ok->setVisible(false);
    m_ok->setTouchable(false);
    setBooksTouchable(false);
    for (const gui::Tag board : {tag::kGoldOneBoard, tag::kGoldTenBoard, tag::kDiamondOneBoard, tag::kDiamondTenBoard})
        get(board)->setVisible(false);

    const auto book = this->book(m_owner.curType);
    const auto board = this->board(m_owner.curType);
    book->setBright(false);
    const gui::Vec2 aside{155, 210};
    book->run(act::sequence(act::delay(0.3f), act::call([book] { book->setBright(true); }),
                            act::parallel(act::moveTo(0.3f, aside), act::scaleTo(0.3f, 0.7f))));
    board->run(act::sequence(act::delay(0.3f), act::moveTo(0.3f, {aside.x, 80})));

    // The close button's name is the flag of the visit: "0" means that this is the first draw, and
    // it becomes "1" below. On later draws the other books are already away, and moving them by
    // the same distance again would push them further off.
    if (close->name() != "0") return Choose();
    get<gui::Button>(tag::kClose)->setImage(tag::kClosePicture);
    close->setName("1");
    const auto away = [&](gui::Tag tag, gui::Vec2 by) {
        // The chosen book is left out, as it is already on its own flight aside.
        if (get(tag) != book) get(tag)->run(act::moveBy(0.3f, by));
    };
    const float w = screen.width / 2, h = screen.height / 2;
    away(tag::kGoldOne, {-w, 0});
    away(tag::kGoldTen, {0, -h});
    away(tag::kDiamondOne, {w, 0});
    away(tag::kDiamondTen, {0, -h});
    const auto awayBoard = [&](gui::Tag tag, gui::Vec2 by) {
        if (get(tag) != board) get(tag)->run(act::moveBy(0.3f, by));
    };
    awayBoard(tag::kGoldOneBoard, {-w, 0});
    awayBoard(tag::kGoldTenBoard, {0, -h});
    awayBoard(tag::kDiamondOneBoard, {w, 0});
    awayBoard(tag::kDiamondTenBoard, {0, -h});
    // The altar sinks and the light column rises over it.
    get(tag::kAltarGroup)
        ->run(act::sequence(act::delay(0.3f), act::moveTo(0.5f, {w, h - 200}), act::call([this] {
                                const auto column = get(tag::kAnchor)->add<engine::Armature>(kColumnFile);
                                column->setTag(tag::kLightColumn);
                                column->setBlend(engine::Blend::Additive);
                                column->setScale(3);
                                column->setPosition(0, 220);
                                column->setZ(1);
                                column->play(0);
                            }),
                            act::delay(0.1f), act::call([this] { Choose(); })));
}

// Gives each draw two fresh holders and drops those of the last draw with their prizes. Depth on
// the anchor carries the effect: card light -3, flying prizes -2, light column 1, resting prizes
// 2, burst 3. The flying holder moves up to 4 once a prize has arrived.
void DrawCardView::Choose() {
    const auto anchor = get(tag::kAnchor);
    m_showTendRoot.remove();
    m_showCardRoot.remove();
    m_showTendRoot = anchor->add<gui::Widget>();
    m_showTendRoot->setTag(tag::kResting);
    m_showTendRoot->setZ(2);
    m_showCardRoot = anchor->add<gui::Widget>();
    m_showCardRoot->setTag(tag::kFlying);
    m_showCardRoot->setZ(-2);
    const float width = m_owner.context.engine.screenSize().width;
    m_showCardpanel = m_showCardRoot->add<gui::Panel>(gui::Size{width, kBandHeight});
    m_showCardpanel->setTag(tag::kClipBand);
    // The band starts half a screen left of the anchor, so the anchor's centre line is at width /
    // 2 inside it; showWholeCard relies on that.
    m_showCardpanel->setPosition(-width / 2, 0);
    m_showCardpanel->setClipping(true);
    m_showCardpanel->setTouchable(false);
    if (m_owner.curType == draw::gold_one || m_owner.curType == draw::diamond_one) return showOneEff();
    showTenEff();
}

// Plays the burst over the altar and calls onCard at its "card" frame, at most once. The prizes
// hang on that event: without it in the effect, the reveal would never reach endEff.
void DrawCardView::burst(std::function<void()> onCard) {
    const auto effect = get(tag::kAnchor)->add<engine::Armature>(kBurstFile);
    effect->setBlend(engine::Blend::Additive);
    effect->setZ(3);
    effect->onMovementEnd([effect = engine::Ref<engine::Armature>(effect)](
                              engine::Armature::End, std::string_view) mutable { effect.remove(); });
    effect->onFrameEvent([onCard = std::move(onCard), fired = false](std::string_view event) mutable {
        if (event != "card" || fired) return;
        fired = true;
        onCard();
    });
    effect->play(0);
    m_jitanArm->play(1);
}

void DrawCardView::showOneEff() {
    burst([this] {
        const auto& items = m_revAward.awarditems();
        // A one-draw shows the first prize that is not negative. Any others go without a picture,
        // but endEff applies the whole award.
        const auto prize = std::ranges::find_if(items, isShownPrize);
        m_jitanArm->play(2);
        // A draw that shows nothing still comes to its end.
        if (prize == items.end()) return endEff(0.2f);
        if (isCard(m_owner.context, *prize)) return ShowOneCardEff(*prize);
        ShowOneAwardEff(*prize);
    });
}

gui::Ref<gui::Widget> DrawCardView::prizeIcon(const proto::award::AwardItemGPB& prize) const {
    const auto icon = getShowCard(m_owner.context, static_cast<int>(prize.subvalue()), prize.type(), prize.value());
    icon->setTag(tag::kPrize);
    return icon;
}

gui::Ref<gui::Widget> DrawCardView::flyingIcon(const proto::award::AwardItemGPB& prize) {
    const auto icon = prizeIcon(prize);
    icon->setPosition(-10, 0);
    icon->setScale(0);
    icon->get(tag::kPrizeName)->setVisible(false);
    m_showCardRoot->addChild(icon);
    return icon;
}

void DrawCardView::ShowOneAwardEff(const proto::award::AwardItemGPB& prize) {
    core::Context& context = m_owner.context;
    context.sound.playSoundEffect(context.tables.musicEffecConfig().getCard);
    const auto icon = flyingIcon(prize);
    icon->run(
        act::sequence(act::parallel(act::moveTo(0.4f, {-10, 200}), act::scaleTo(0.4f, 1)), act::call([this, icon] {
                          m_showCardRoot->setZ(4);
                          icon->get(tag::kPrizeName)->setVisible(true);
                          endEff(0.3f);
                      })));
}

void DrawCardView::ShowOneCardEff(const proto::award::AwardItemGPB& prize) {
    core::Context& context = m_owner.context;
    context.sound.playSoundEffect(context.tables.musicEffecConfig().getCardAll);
    const auto icon = prizeIcon(prize);
    // The hidden icon marks where the prize ends up. It needs its parent before showWholeCard,
    // which converts its place to world coordinates through that parent.
    icon->setPosition(-10, 180);
    icon->setVisible(false);
    m_showCardRoot->addChild(icon);
    showWholeCard(prize, icon, false, {}, [this] { endEff(0.2f); });
}

// Runs the show of one card: rise, pop, pause, shrink, then the icon in its place. pauseOver fires
// before the shrink and done after it, and either may be empty. A hero in a one-draw takes 1.3 to
// rise, 0.3 to pop, 1 to rest and 0.1 to shrink, 2.7 in all.
void DrawCardView::showWholeCard(const proto::award::AwardItemGPB& prize, gui::Ref<gui::Widget> icon, bool isTen,
                                 std::function<void()> pauseOver, std::function<void()> done) {
    core::Context& context = m_owner.context;
    const int templateId = static_cast<int>(prize.subvalue());
    const LargeCardLook& look = isHero(prize) ? kHeroLook : kSkillLook;
    const auto anchor = get(tag::kAnchor);
    engine::Ref<engine::Armature> light = anchor->add<engine::Armature>(kCardLightFile);
    light->setTag(kCardLight);
    light->setBlend(engine::Blend::Additive);
    light->setPosition(0, 400);
    light->setScale(3);
    light->setZ(-3);
    light->play(0);

    // A card awarded whole shows its starting stars on the icon; one made up from pieces does not.
    // An unknown template gets 0.
    if (prize.value() == 0) {
        const auto* heroKind = context.tables.getGeneralDataByKey(templateId);
        const auto* cardKind = context.tables.getSkillCardDataByKey(templateId);
        widgets::add_Star_Icon(*icon, heroKind ? heroKind->initstar : cardKind ? cardKind->initstar : 0);
    }
    auto card = largeCard(context, prize, look);
    const float bandMiddle = m_showCardpanel->size().width / 2;
    card->setPosition(bandMiddle - 10, -100);
    m_showCardpanel->addChild(card);
    VibrationEff();

    // At the top the card must leave the band's clipping and come to the front, or its pop could
    // be cut off and covered by the altar. look is held by reference, which works because both
    // looks are constants that outlive the action.
    const auto atTop = act::call([this, light, card, &look]() mutable {
        light.remove();
        m_showCardRoot->setZ(4);
        m_showCardpanel->setClipping(false);
        const auto base = card->find(widgets::card::kBase);
        if (base) {
            base->setVisible(true);
            base->setScale(look.popFrom);
            base->run(act::scaleTo(look.popTime, 1));
        }
        card->run(act::sequence(act::scaleTo(look.popTime, look.popScale), act::call([card] {
                                    card->get(tag::kCardName)->setVisible(true);
                                    if (const auto figure = card->find<engine::Armature>(widgets::kFigure))
                                        figure->play(widgets::GENERAL_ANIMATION_WAIT);
                                })));
    });
    // The icon and the large card have different parents, so the goal is kept in world coordinates
    // and turned into the band's own when the card sets off.
    const gui::Vec2 slotWorld = icon->parent()->toWorld(icon->position());
    const auto [shrinkTo, shrinkTime] = isTen ? look.tenShrink : look.oneShrink;
    card->run(act::sequence(act::moveTo(1, {bandMiddle - 10, 50}), act::moveTo(0.3f, {bandMiddle - 10, 170}), atTop,
                            act::delay(look.popTime), act::delay(1), act::call([pauseOver] {
                                if (pauseOver) pauseOver();
                            }),
                            act::call([this, card, slotWorld, isTen, shrinkTo, shrinkTime] {
                                if (isTen) card->run(act::moveTo(shrinkTime, m_showCardpanel->toLocal(slotWorld)));
                                card->run(act::scaleTo(shrinkTime, shrinkTo));
                            }),
                            act::delay(shrinkTime), act::call([icon, card, done = std::move(done)]() mutable {
                                icon->setVisible(true);
                                card.remove();
                                if (done) done();
                            })));
}

void DrawCardView::showTenEff() {
    m_cardlistInfo.clear();
    for (const auto& prize : m_revAward.awarditems()) {
        if (isShownPrize(prize)) m_cardlistInfo.push_back(prize);
    }
    // Only the last ten come out: the slots hold no more.
    if (m_cardlistInfo.size() > 10) m_cardlistInfo.erase(m_cardlistInfo.begin(), m_cardlistInfo.end() - 10);
    base::Random& random = m_owner.context.random;
    // Fifty random swaps mix the order. Positions count from 1, and a pair that reaches past a
    // shorter list is skipped: with 7 prizes, 3 and 8 change nothing.
    for (int pass = 0; pass < 50; ++pass) {
        const int first = random.between(1, 10), second = random.between(1, 10);
        if (first != second && first <= std::ssize(m_cardlistInfo) && second <= std::ssize(m_cardlistInfo))
            std::swap(m_cardlistInfo[first - 1], m_cardlistInfo[second - 1]);
    }
    burst([this] {
        m_jitanArm->play(2);
        core::Context& context = m_owner.context;
        context.sound.playSoundEffect(context.tables.musicEffecConfig().getCardAll);
        showTenAwardAndCardEff();
    });
}

// One step of a chain: it takes the last prize and starts its show, which calls this again, until
// the list is empty and endEff follows.
void DrawCardView::showTenAwardAndCardEff() {
    if (m_cardlistInfo.empty()) return endEff(0.2f);
    const proto::award::AwardItemGPB prize = m_cardlistInfo.back();
    m_cardlistInfo.pop_back();
    // Counts what is left after the pop: of ten prizes the first gets slot 10 - 9 = 1 and the last
    // slot 10, while seven prizes fill slots 4 to 10. More than ten would give a slot below 1.
    const int slot = 10 - static_cast<int>(m_cardlistInfo.size());
    if (isCard(m_owner.context, prize)) return showTenCardEff(prize, slot);
    ShowTenAwardEff(prize, slot);
}

void DrawCardView::ShowTenAwardEff(const proto::award::AwardItemGPB& prize, int slot) {
    const auto icon = flyingIcon(prize);
    // The next prize sets off after 0.1 while this one flies for 0.4, so several icons are in the
    // air together.
    run(act::after(0.1f, [this] { showTenAwardAndCardEff(); }));
    icon->run(
        act::sequence(act::parallel(act::moveTo(0.4f, slotOf(slot)), act::scaleTo(0.4f, 1)), act::call([this, icon] {
                          m_showCardRoot->setZ(4);
                          // A landed icon moves to the resting holder, because a later card sends
                          // the flying one back behind the altar. Both holders sit unmoved on the
                          // same anchor, so the icon's place stays valid.
                          icon->removeFromParent();
                          m_showTendRoot->addChild(icon);
                          icon->get(tag::kPrizeName)->setVisible(true);
                      })));
}

void DrawCardView::showTenCardEff(const proto::award::AwardItemGPB& prize, int slot) {
    // An earlier card may have left the holder in front and the clipping off; both are set back so
    // that this card rises out of the altar too.
    m_showCardRoot->setZ(-2);
    m_showCardpanel->setClipping(true);
    const auto icon = prizeIcon(prize);
    icon->setPosition(slotOf(slot));
    icon->setVisible(false);
    m_showTendRoot->addChild(icon);
    // The next prize starts when this card's pause is over, while the card is still shrinking onto
    // its slot.
    showWholeCard(prize, icon, true, [this] { showTenAwardAndCardEff(); }, {});
}

void DrawCardView::VibrationEff() {
    std::vector<engine::Action> steps;
    const gui::Vec2 rest = m_layoutRest;
    for (const gui::Vec2 at : kShake) steps.push_back(act::moveTo(0.07f, rest + at));
    layout()->run(act::sequence(std::move(steps)));
}

// Every reveal ends here, with the boards, the books and the OK button brought back. Touch returns
// only after the books have grown to full size, whereas the award is applied at once.
void DrawCardView::endEff(float duration) {
    get(tag::kResultDecoration)->setVisible(true);
    for (const gui::Tag board : {tag::kGoldOneBoard, tag::kGoldTenBoard, tag::kDiamondOneBoard, tag::kDiamondTenBoard})
        get(board)->setVisible(true);
    m_ok->setVisible(true);
    for (const gui::Tag book : {tag::kGoldOne, tag::kGoldTen, tag::kDiamondOne})
        get(book)->run(act::scaleTo(duration, 1));
    get(tag::kDiamondTen)->run(act::sequence(act::scaleTo(duration, 1), act::call([this] {
                                                 // The guide's okButton yields nothing while
                                                 // m_isRevealing is set or the button is not
                                                 // touchable, so both must change before screenReady
                                                 // is called.
                                                 setBooksTouchable(true);
                                                 m_ok->setTouchable(true);
                                                 m_isRevealing = false;
                                                 m_owner.context.guide.screenReady();
                                             })));
    m_owner.applyAward();
}

} // namespace carddraw
