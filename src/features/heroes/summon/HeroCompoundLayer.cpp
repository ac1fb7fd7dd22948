/*
 * Runs the popup that summons a hero from fragments. The constructor fills it through initData,
 * and entered plays the opening and starts accepting taps. The summon button either sends the
 * request or closes the popup and goes looking for fragments. Once the record is updated, summoned
 * starts a chain of effects that passes through reveal and ends in flushAll. The flag m_isSend is
 * false during that chain and blocks further summons and closing by a tap; closing after a summon
 * reports it to Heroes.
 */
#include "features/heroes/summon/HeroCompoundLayer.h"

#include <array>

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/routes/Formation.h"
#include "engine/Actions.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "features/heroes/summon/SummonTags.h"
#include "gui/Bar.h"
#include "gui/Label.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/HeroTemplate.h"
#include "widgets/AwardIcons.h"
#include "widgets/Cards.h"
#include "widgets/Effects.h"
#include "widgets/MyLabelTTFUtils.h"

namespace heroes {
namespace {

namespace act = engine::act;
namespace tag = summon::tag;

constexpr auto kSummonSound = "music/music_wav/yingxiongshengxin.wav";
constexpr auto kLightPicture = "newSource/newSource/publicSource/img_7.png";
constexpr float kCardScale = 0.7f;
// Each card starts turned further than it rests: the card goes from -10 to -4, the one beneath
// from -20 to -12.
constexpr float kCardStartAngle = -10, kCardAngle = -4, kUnderCardStartAngle = -20, kUnderCardAngle = -12;
/// The card and the card beneath it slide this far into their places.
constexpr gui::Vec2 kSlide{-24, 0};
constexpr float kSettleTime = 0.25f;
constexpr int kHeroBookButton = 5;

/// After `wait`, a card turns to `angle` and slides to `rest` while it fades in.
engine::Action settleInto(float wait, float angle, gui::Vec2 rest) {
    // The caller must already have set the starting position, angle and zero opacity; this action
    // holds just the end values.
    return act::sequence(act::delay(wait), act::parallel(act::rotateTo(kSettleTime, angle),
                                                         act::moveTo(kSettleTime, rest), act::fadeIn(kSettleTime)));
}

} // namespace

// The popup is filled here, before it is on screen, so that unfold finds the card in its holder.
// Whether the guide is running is read once and holds for the popup's life: under the guide
// neither a tap on the layout closes it nor can the summon button be touched by default.
HeroCompoundLayer::HeroCompoundLayer(engine::Engine& engine, Heroes& heroes, player::Id id)
    : Popup(engine, tag::kLayout), m_heroes(heroes), m_id(id) {
    m_isGuided = heroes.context.guide.running();
    layout()->onClick([this] {
        if (!m_isGuided && m_isSend) removeRoot();
    });
    core::backTaps(*this, {layout()});
    initData();
}

void HeroCompoundLayer::entered() {
    Popup::entered();
    keep(m_heroes.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    // Until this point a tap on the layout does not close the popup and a summon is not sent.
    m_isSend = true;
    unfold();
    const auto texts = get(tag::kTexts), buttons = get(tag::kButtons);
    texts->setOpacity(0);
    buttons->setOpacity(0);
    texts->run(act::sequence(act::delay(0.5f), act::fadeIn(0.2f)));
    const gui::Vec2 rest = buttons->position();
    // The buttons start 20 below their place and rise into it while they fade in.
    buttons->setPosition(rest.x, rest.y - 20);
    // The buttons start at 0.55, just as the card settles (0.3 + 0.25). The count, hidden by
    // initData, appears when they have arrived, and the guide hears that the screen is ready after
    // that, when the buttons no longer move.
    buttons->run(
        act::sequence(act::delay(0.55f), act::parallel(act::fadeIn(0.1f), act::moveTo(0.1f, rest)), act::call([this] {
                          get(tag::kCountHolder)->setVisible(true);
                          m_heroes.context.guide.screenReady();
                      })));
}

/// The background opens from a flat strip; the card beneath, then the card, turn and slide in while they fade in.
void HeroCompoundLayer::unfold() {
    const auto background = get(tag::kBackground);
    // The scale goes from a tenth both ways to full width at a tenth of the height, then
    // overshoots to 1.1 in height before resting at 1.
    background->setScale(0.1f);
    background->run(act::sequence(act::scaleTo(0.1f, 1, 0.1f), act::scaleTo(0.1f, 1, 1.1f), act::scaleTo(0.1f, 1)));
    const auto underCard = get(tag::kUnderCard);
    const gui::Vec2 underRest = underCard->position();
    underCard->setPosition(underRest.x + kSlide.x, underRest.y + kSlide.y);
    underCard->run(settleInto(0.2f, kUnderCardAngle, underRest));
    const auto card = get(tag::kCardHolder)->find(tag::kCard);
    // There is no card when initData found no template for the id.
    if (!card) return;
    // The card's position is relative to its holder, so it rests at zero, while the card beneath
    // returns to the place it had in the layout.
    card->setPosition(kSlide);
    card->run(settleInto(0.3f, kCardAngle, {0, 0}));
}

// Looks m_id up as a hero's id first; without a record the same number serves as the template's
// id, with no fragments held. An unknown template leaves the layout's texts as they are and adds
// no card.
void HeroCompoundLayer::initData() {
    core::Context& context = m_heroes.context;
    const auto record = m_heroes.player.cards.heroes().find(m_id);
    m_templateId = record ? record->templateId : static_cast<int>(m_id);
    const auto* kind = context.tables.generalDataInfo().find(m_templateId);
    if (!kind) return;
    const int held = record ? record->patch : 0;

    const auto card =
        widgets::createCardTemplate(context, record ? widgets::faceOfHero(context.tables, *record)
                                                    : widgets::faceOfHeroTemplate(context.tables, kind->id));
    card->setTag(tag::kCard);
    card->setScale(kCardScale);
    card->setRotation(kCardStartAngle);
    card->setOpacity(0);
    // The base and the level plate stay hidden until the hero is summoned; reveal and flushAll
    // bring them out.
    card->get(widgets::card::kBase)->setVisible(false);
    card->get(widgets::card::kLevelPlate)->setVisible(false);
    get(tag::kCardHolder)->addChild(card);
    get(tag::kUnderCard)->setRotation(kUnderCardStartAngle);
    get(tag::kUnderCard)->setOpacity(0);

    const auto icon = widgets::getTipsIconCard(context, {proto::award::GENERAL, kind->id, 0}, false, true);
    get(tag::kIconHolder)->addChild(icon);
    setTextOf(tag::kName, kind->name);
    setTextOf(tag::kSpecialty, kind->featureDesc);
    setTextOf(tag::kIntroduction, kind->note);
    setTextOf(tag::kSkillText, player::getGeneralMainSkillDescribByTmpidAndLv(m_heroes.player, kind->id, 1));
    const auto introduction = get<gui::Label>(tag::kIntroduction);
    // The skill text hangs 10 below the introduction, so it is placed after the introduction has
    // its text. With the introduction at 300 and 60 high, the skill text goes to 230 and its
    // caption to 220.
    const float skillTop = introduction->position().y - introduction->size().height - 10;
    get(tag::kSkillText)->setY(skillTop);
    get(tag::kSkillCaption)->setY(skillTop - 10);
    setTextOf(tag::kFragments, held);
    get(tag::kSummon)->setName(std::to_string(record ? record->id : 0));
    get(tag::kSummon)->onClick([this] { compoundLayer(); });
    get(tag::kSummon)->setTouchable(!m_isGuided);

    showCount(fmt::format("{}/{}", held, kind->patch));
    get(tag::kCountHolder)->setVisible(false);
    const bool isEnough = held >= kind->patch;
    // Integer division rounds down: 7 of 30 fragments fill 23 percent. More fragments than needed
    // still show 100.
    get<gui::Bar>(tag::kFragmentBar)->setPercent(isEnough ? 100 : kind->patch > 0 ? 100 * held / kind->patch : 0);
    if (isEnough) {
        const auto light = icon->add<gui::Image>(kLightPicture);
        // The tag lets flushAll find the blinking light and remove it after the summon.
        light->setTag(tag::kLight);
        light->run(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
    }
}

void HeroCompoundLayer::showCount(const std::string& text) {
    const auto holder = get(tag::kCountHolder);
    holder->removeAllChildren();
    holder->add<gui::Label>(text, widgets::kFragmentCounterStyle);
}

/// The screens under it come back after a visit to a stage: the book, the detail of the hero shown, then the viewer.
void HeroCompoundLayer::lookForFragments() {
    using core::route::ObtainReturn;
    core::route::ObtainViewer route{m_templateId, proto::award::GENERAL};
    route.returnTo.push_back({ObtainReturn::Viewer});
    // The step back to the detail is added just when a detail is open, and carries the hero shown
    // there.
    if (const auto detail = m_heroes.detail())
        route.returnTo.push_back({.id = ObtainReturn::HeroDetail, .generalId = detail->heroId()});
    route.returnTo.push_back({.id = ObtainReturn::CityButton, .openId = kHeroBookButton});
    m_heroes.context.navigator.go(route);
}

// Has three outcomes. Without a record, or at star 0 with too few fragments, the popup closes and
// the search for fragments opens. During the effects, or for a hero that already has a star,
// nothing happens. Otherwise the summon is requested, with the same message as a star-up, and the
// popup waits for summoned.
void HeroCompoundLayer::compoundLayer() {
    core::Context& context = m_heroes.context;
    const auto record = m_heroes.player.cards.heroes().find(m_id);
    const auto* kind = context.tables.generalDataInfo().find(m_templateId);
    if (!record || (record->star == 0 && kind && record->patch < kind->patch)) {
        removeRoot();
        lookForFragments();
        return;
    }
    if (!m_isSend || record->star != 0) return;
    proto::general::CTSGeneralBlend request;
    request.set_maingeneralid(record->id);
    context.socket.send(proto::code::GENERAL_BLEND, request);
}

// Starts the chain: a light flies from the button, a burst follows on the card, and its end calls
// reveal. If an effect cannot be created its stage is skipped and the next one is called directly,
// so the chain goes on towards flushAll, which sets m_isSend again.
void HeroCompoundLayer::summoned(player::Id heroId) {
    core::Context& context = m_heroes.context;
    m_isSend = false;
    // Kept for flushAll, which reads the record by it, and for removeRoot, which reports the
    // summon.
    generalId = heroId;
    context.sound.playSoundEffect(kSummonSound);
    const auto button = get(tag::kSummon);
    const auto card = get(tag::kCardHolder)->get(tag::kCard);
    // Captures by value, because the flying light's handler keeps a copy that runs after this
    // method has returned.
    const auto land = [this, card] {
        const auto burst = widgets::createEffect(m_heroes.context, "shengJi",
                                                 {.removeWhenDone = true, .endCall = [this] { reveal(); }});
        if (!burst) return reveal();
        burst->setScale(2);
        burst->setBlend(engine::Blend::Additive);
        burst->setPosition(card->position());
        card->parent()->addChild(burst, 10);
    };
    const auto flight = widgets::createEffect(context, "shengJi_feiGuang", {.removeWhenDone = true});
    if (!flight) return land();
    flight->setRotation(25);
    flight->setScale(3.5f);
    flight->setBlend(engine::Blend::Additive);
    flight->setPosition(button->position());
    // The burst begins at the event inside the animation, not at its end, so the two overlap if
    // the light plays on.
    flight->onFrameEvent([land](std::string_view event) {
        if (event == "nextFX") land();
    });
    button->parent()->addChild(flight, 10);
}

/// The first summon of the popup lays the card's frames over it and draws the card beneath out from under it.
void HeroCompoundLayer::reveal() {
    const auto card = get(tag::kCardHolder)->find(tag::kCard);
    const auto underCard = get(tag::kUnderCard);
    // With the card beneath already visible there is nothing to draw out, and the final state is
    // set at once. flushAll leaves it visible, so a repeated summon takes this way.
    if (!card || underCard->isVisible()) return flushAll();
    const std::array frames{card->get(widgets::card::kBase), card->get(widgets::card::kLevelPlate)};
    for (const auto& frame : frames) {
        frame->setVisible(true);
        frame->setOpacity(0);
    }
    // The resting place is saved before the card beneath is moved under the card, since the slide
    // has to end there.
    const gui::Vec2 underRest = underCard->position();
    underCard->setPosition(get(tag::kCardHolder)->position());
    underCard->setRotation(card->rotation());
    underCard->setOpacity(0);
    underCard->setVisible(true);
    // The slide takes 0.2 + 0.25 = 0.45 after the call, so it is over before flushAll runs 0.5
    // after it. Shortening that delay would let flushAll cut into the movement.
    card->run(act::sequence(act::delay(0.2f), act::call([frames, underCard, underRest] {
                                for (const auto& frame : frames) frame->run(act::fadeIn(0.25f));
                                underCard->run(settleInto(0.2f, kUnderCardAngle, underRest));
                            }),
                            act::delay(0.5f), act::call([this] { flushAll(); }), act::delay(0.2f)));
}

// Sets the final state whichever way the chain came: the card is redrawn from the updated record,
// the summon button is disabled and the popup may be closed again. Without a record it returns
// before any of this, and m_isSend stays false.
void HeroCompoundLayer::flushAll() {
    core::Context& context = m_heroes.context;
    const auto record = m_heroes.player.cards.heroes().find(generalId);
    if (!record) return;
    const auto card = get(tag::kCardHolder)->get(tag::kCard);
    if (const auto face = widgets::faceOfHero(context.tables, *record))
        widgets::refreshCardTemplate(context, *card, *face);
    card->get(widgets::card::kBase)->setVisible(true);
    card->get(widgets::card::kLevelPlate)->setVisible(true);
    get(tag::kUnderCard)->setVisible(true);
    setTextOf(tag::kFragments, record->patch);
    get(tag::kSummon)->setName(std::to_string(record->id));
    get(tag::kSummon)->setEnabled(false);
    // Shows just the fragments left, for example "3" where "23/20" stood before.
    showCount(std::to_string(record->patch));
    get(tag::kIconHolder)->find(tag::kLight).remove();
    get<gui::Bar>(tag::kFragmentBar)->setPercent(100);
    m_isSend = true;
    // The delayed call captures the guide and not the popup, which may be closed within that half
    // second.
    widgets::callLater(context, 0.5f, [&guide = context.guide] { guide.screenReady(); });
}

void HeroCompoundLayer::removeRoot() {
    // The id is taken and zeroed in one step before the popup leaves the tree, so a second call
    // reports no summon.
    const player::Id summonedId = std::exchange(generalId, 0);
    removeFromParent();
    if (summonedId != 0) m_heroes.heroSummoned();
}

} // namespace heroes
