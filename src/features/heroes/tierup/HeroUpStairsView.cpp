/*
 * Shows what a hero needs to advance one tier and sends the request. The constructor adds the
 * card, the buttons and the turning rings and fills the holders; entered then draws the tier
 * picture and its marks, which wait until the popup is running. Pieces and materials share one row
 * of numbered holders, and a piece's number is also the slot handed to Heroes when it is tapped.
 * The record is looked up by id at each use, so updateShowBtn and updateEquipWear draw whatever
 * state it has by then.
 */
#include "features/heroes/tierup/HeroUpStairsView.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/tierup/TierUpTags.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/TierTable.h"
#include "widgets/AwardIcons.h"
#include "widgets/Cards.h"

namespace heroes {
namespace {

namespace act = engine::act;
namespace tag = tierup::tag;

constexpr auto kClosePicture = "newSource/newSource/commonBtn/newBtn__1/btn_type_2.png";
constexpr auto kOwnedMarker = "newSource/newSource/publicSource/img_15.png";
constexpr auto kMakeableMarker = "newSource/newSource/publicSource/img_16.png";
constexpr auto kPlus = "newSource/newSource/commonBtn/plus_green.png";
constexpr auto kCountPlate = "newSource/newSource/commonUIRes/BgImg28.png";
constexpr float kCardScale = 2.f / 3;
constexpr float kIconScale = 1.2f;
/// Half the Up button: a finger that moves beyond lets it spring back.
constexpr float kButtonReach = 65;
// One speed for each ring, by index, as the turn made per second; the sign sets the direction, so
// neighbouring rings turn opposite ways. A further ring in the tags needs a further entry here.
constexpr float kRingSpeeds[]{15, -15, 30, -30};
constexpr int kLevelNoteText = 4000706, kLevelText = 1000082;
constexpr engine::Color kEnough{0, 255, 0}, kShort{255, 0, 0};

// Bands count from 0 and the pictures from 1: band 0 uses heroBg1.
std::string tierPicture(int band) {
    return fmt::format("newSource/newSource/publicSource/heroBg{}.png", band + 1);
}

} // namespace

HeroUpStairsView::HeroUpStairsView(engine::Engine& engine, Heroes& heroes, player::Id heroId)
    : Popup(engine, tag::kLayout), m_heroes(heroes), m_heroId(heroId) {
    const auto* record = hero();
    if (!record) return;
    addCard(*record);
    const auto button = get(tag::kUpButton);
    // Each phase updates the picture's size, but just a release on the button goes on to send the
    // request.
    button->onTouch([this](gui::Phase phase, const gui::Sender& sender) {
        pressFeedback(phase);
        if (phase != gui::Phase::ReleaseUp) return;
        if (sender) m_heroes.context.sound.playClick();
        sendUpQuarity();
    });
    addCloseButton();
    for (int ring = 0; ring < std::ssize(tag::kRings); ++ring)
        get(tag::kRings[ring])->run(act::forever(act::rotateBy(1, kRingSpeeds[ring])));
    // Called directly, because updateEquipWear does nothing until the popup is running, and the
    // holders have nothing to clear yet.
    showEquipWear();
}

void HeroUpStairsView::entered() {
    Popup::entered();
    updateShowBtn();
}

// Null when the player has no such hero; the callers check for it.
const player::PlayerGeneralCard* HeroUpStairsView::hero() const {
    return m_heroes.player.cards.heroes().find(m_heroId).get();
}

void HeroUpStairsView::addCard(const player::PlayerGeneralCard& record) {
    core::Context& context = m_heroes.context;
    const auto card = widgets::createCardTemplate(context, widgets::faceOfHero(context.tables, record));
    if (!card) return;
    card->setScale(kCardScale);
    card->get(widgets::card::kBase)->setVisible(false);
    card->get(widgets::card::kLevelPlate)->setVisible(false);
    get(tag::kCard)->addChild(card);
    const tables::Tier& tier = context.tables.generalUpQuarityDataInfo().row(record.soldiersGrade);
    // With a required level of 20, a hero of 19 gets the note and a darkened frame, while a hero
    // of 20 gets neither.
    if (record.grade >= tier.nextGrage) return;
    const auto note = card->add<gui::Label>(fmt::format("{}{}{}", context.texts.getbyKey(kLevelNoteText),
                                                        tier.nextGrage, context.texts.getbyKey(kLevelText)),
                                            engine::TextStyle{.size = 24});
    note->setTag(tag::kLevelNote);
    note->setScale(1.5f);
    card->get(widgets::card::kFrame)->setTint({128, 128, 128});
}

void HeroUpStairsView::addCloseButton() {
    const auto close = add<gui::Button>(kClosePicture);
    close->setTag(tag::kClose);
    // The button's upper right corner is pinned to that corner of the screen, not of the popup, so
    // it stays there whatever the popup's size.
    close->setAnchor({1, 1});
    close->setZ(10);
    close->setClosesWindow(true);
    close->setPlacement({.pin = gui::Vec2{1, 1}, .ofScreen = true});
    close->onClick([this] { closeEvent(); });
    core::backTaps(*this, {close});
}

// Keeps the picture shrunk while the finger is within 65 of the button's origin on both axes: (60,
// -40) holds it at 0.8 and (70, 0) lets it spring back. Phases other than press and move restore
// full size, so a release or a cancelled touch cannot leave it shrunk.
void HeroUpStairsView::pressFeedback(gui::Phase phase) {
    const auto button = get(tag::kUpButton);
    const auto picture = get(tag::kUpPicture);
    switch (phase) {
        case gui::Phase::PushDown: return picture->setScale(0.8f);
        case gui::Phase::Move: {
            const gui::Vec2 point = button->toLocal(button->touchPoint());
            const bool within = std::abs(point.x) < kButtonReach && std::abs(point.y) < kButtonReach;
            return picture->setScale(within ? 0.8f : 1);
        }
        default: return picture->setScale(1);
    }
}

void HeroUpStairsView::updateShowBtn() {
    const auto* record = hero();
    if (!record || !isRunning()) return;
    const int band = m_heroes.context.tables.getGeneralUpQuarityDataInfoColorId(record->soldiersGrade);
    setImageOf(tag::kUpPicture, tierPicture(band));
    // Marks light up by the remainder of the tier by 3: tier 6 shows none, tier 7 shows the first
    // and tier 8 the first two.
    for (int mark = 0; mark < 3; ++mark)
        get(fmt::format("{}{}", tag::kStepMark, mark))->setVisible(mark < record->soldiersGrade % 3);
}

// The holders must be emptied first, because showEquipWear just adds icons and would stack new
// ones on the old.
void HeroUpStairsView::updateEquipWear() {
    if (!isRunning()) return;
    for (int holder = 1; holder <= 6; ++holder) get(tag::kHolders)->get(std::to_string(holder))->removeAllChildren();
    showEquipWear();
}

// Fills the holders in order, pieces first and materials after them, with one running number. Four
// pieces and two materials take holders 1 to 4 and 5 to 6. Filling stops at the first number that
// has no holder.
void HeroUpStairsView::showEquipWear() {
    core::Context& context = m_heroes.context;
    const auto* record = hero();
    if (!record) return;
    const auto* advance = context.tables.generalDataInfo().at(record->templateId).advanceTo(record->soldiersGrade + 1);
    // The cost comes from the row of the present tier, while the pieces and materials are those of
    // the next: at tier 3 this reads row 3 and advance 4.
    const tables::Tier& tier = context.tables.generalUpQuarityDataInfo().row(record->soldiersGrade);
    setTextOf(tag::kCost, tier.needGold != 0 ? fmt::format("消耗金币:{}", tier.needGold) : "");
    // Without a further tier the holders stay empty; the cost text has been set by then.
    if (!advance) return;
    const auto holders = get(tag::kHolders);
    int slot = 0;
    for (const int piece : advance->equipWear) {
        // The number goes up before anything can be skipped, so a piece without an icon still uses
        // its holder and later slots keep matching their place in equipWear.
        const auto holder = holders->find(std::to_string(++slot));
        if (!holder) return;
        const auto icon = widgets::getIconCard(context, {proto::award::ARMING, piece, 0}, {.counted = false});
        if (!icon) continue;
        icon->setScale(kIconScale);
        holder->addChild(icon);
        // The icon's first child is the picture that takes the tap and turns grey, so this depends
        // on how getIconCard builds its icon.
        const auto picture = icon->children().front().as<gui::Widget>();
        picture->setName(fmt::format("0{}", slot));
        // The slot is captured by value; the variable goes on counting after the handler is set.
        picture->onClick([this, slot] { openMaterial(slot); });
        // A worn piece keeps its colours and gets no marker; the rest of the loop is for empty
        // slots.
        if (record->armings.contains(slot)) continue;
        picture->setGrey(true);
        const auto* gear = context.tables.getArmingDataByKey(piece);
        const bool owned = !m_heroes.player.cards.unwornOfTemplate(piece).empty();
        // A piece without a recipe does not count as makeable.
        const bool makeable = gear && !gear->synthesis.empty() && player::holdsAll(m_heroes.player, gear->synthesis);
        if (!owned && !makeable) continue;
        // When a piece is both owned and makeable, the owned marker wins.
        const auto marker = holder->add<gui::Image>(owned ? kOwnedMarker : kMakeableMarker);
        marker->setTag(tag::kMarker);
        marker->setPosition(0, -20);
        marker->setZ(2);
        const auto plus = marker->add<gui::Image>(kPlus);
        plus->setScale(0.5f);
        plus->setPosition(marker->size().width / 2, marker->size().height / 2);
    }
    for (const tables::Award& material : advance->use) {
        const auto holder = holders->find(std::to_string(++slot));
        if (!holder) return;
        const auto icon = widgets::getTipsIconCard(context, {material.type, material.subValue, 0}, true, true);
        if (!icon) continue;
        icon->setScale(kIconScale);
        holder->addChild(icon);
        addCardLab(*icon, material);
    }
}

// Puts a plate with held and needed amounts on a material's icon, such as "3/5" in red or "5/5" in
// green. The icon itself is requested with an amount of 0, so the numbers come from here.
void HeroUpStairsView::addCardLab(gui::Widget& icon, const tables::Award& material) {
    const std::int64_t held = m_heroes.player.getByTypeAndKey(material.type, material.subValue);
    const bool enough = player::IsItemOK(m_heroes.player, material);
    const auto plate = icon.add<gui::Image>(kCountPlate);
    const auto label = plate->add<gui::Label>(fmt::format("{}/{}", held, material.value),
                                              engine::TextStyle{.size = 24, .color = enough ? kEnough : kShort});
    plate->setTag(tag::kCount);
    plate->setSlices({10, 10, 10, 10});
    // The plate is sized after the label exists, since its width follows the text: a label 60 wide
    // gives a plate of 80 by 40.
    plate->setSize(label->size().width + 20, 40);
    label->setPosition(-plate->size().width / 2, plate->size().height / 2);
    plate->setScale(0.7f);
    // Anchored at its lower right corner, so a longer text widens the plate to the left and that
    // corner stays at (44, -44).
    plate->setAnchor({1, 0});
    plate->setPosition(44, -44);
}

void HeroUpStairsView::openMaterial(int slot) {
    m_heroes.openMaterial(m_heroId, slot);
}

// Checks the advance locally and sends nothing when it is refused. Each refusal shows its own
// notice, except at the top tier, where the tap has no effect. The screen is not changed here; it
// is redrawn through the update methods.
void HeroUpStairsView::sendUpQuarity() {
    core::Context& context = m_heroes.context;
    const auto* record = hero();
    if (!record) return;
    switch (player::tierAdvanceRefusal(m_heroes.player, *record)) {
        case player::TierRefusal::None: break;
        case player::TierRefusal::Pieces: return context.toasts.create("进阶装备不足");
        case player::TierRefusal::Materials: return context.toasts.create("进阶材料不足");
        case player::TierRefusal::Gold: return context.toasts.create("金币不足");
        case player::TierRefusal::Level: return context.toasts.create("英雄等级不足");
        case player::TierRefusal::Top: return;
    }
    proto::general::CTSgeneralUpQuarity request;
    request.set_generalid(record->id);
    context.socket.send(proto::code::GENERAL_UP_QUARITY, request);
}

void HeroUpStairsView::closeEvent() {
    removeFromParent();
}

} // namespace heroes
