/*
 * Shows one piece that a hero needs for the next tier and offers to wear it or to look for it.
 * material works out the piece afresh from the hero's present tier and the slot; initFun draws it
 * and binds the action. Looking for a piece goes through Heroes, after which standBesideViewer
 * moves the popup aside and InSyClose brings it back. While m_closeViewer holds a function the
 * popup counts as standing beside the viewer, and both methods rely on that to keep their slides
 * paired.
 */
#include "features/heroes/tierup/AddArmingView.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/tierup/TierUpTags.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "widgets/AwardIcons.h"
#include "widgets/Colors.h"

namespace heroes {
namespace {

namespace tag = tierup::tag;

constexpr int kWearText = 6003059, kLevelShortText = 6003188;

} // namespace

AddArmingView::AddArmingView(engine::Engine& engine, Heroes& heroes, player::Id generalId, int armingType)
    : Popup(engine, tag::kPopupLayout), m_heroes(heroes), m_generalId(generalId), m_armingType(armingType) {
    get(tag::kPopupClose)->onClick([this] { closeView(); });
    core::backTaps(*this, {get(tag::kPopupClose)});
    initFun();
}

// Slots count from 1 and the list from 0, so slot 1 reads equipWear[0]. The result is null when
// the hero is gone, has no next tier, or the slot is outside the list. It follows the hero's
// present tier, so after an advance the same slot can name another piece.
const tables::Equipment* AddArmingView::material() const {
    const auto hero = m_heroes.player.cards.heroes().find(m_generalId);
    if (!hero) return nullptr;
    const tables::Tables& tables = m_heroes.context.tables;
    const auto* advance = tables.generalDataInfo().at(hero->templateId).advanceTo(hero->soldiersGrade + 1);
    if (!advance || m_armingType < 1 || m_armingType > std::ssize(advance->equipWear)) return nullptr;
    return tables.getArmingDataByKey(advance->equipWear[m_armingType - 1]);
}

void AddArmingView::initFun() {
    core::Context& context = m_heroes.context;
    const auto hero = m_heroes.player.cards.heroes().find(m_generalId);
    const auto* piece = material();
    if (!hero || !piece) return;
    const auto name = get<gui::Label>(tag::kPieceName);
    name->setText(piece->name);
    name->setColor(widgets::getColorForStar(piece->character));
    const auto holder = get(tag::kPieceIcon);
    holder->removeAllChildren();
    if (const auto icon = widgets::getTipsIconCard(context, {proto::award::ARMING, piece->id, 0}, false, true))
        holder->addChild(icon);
    std::string attributes;
    for (const tables::Bonus& bonus : piece->primarys) attributes += bonus.text + "\n";
    setTextOf(tag::kPieceAttributes, attributes);
    // Counts just the pieces that no hero wears.
    const auto owned = std::ssize(m_heroes.player.cards.unwornOfTemplate(piece->id));
    setTextOf(tag::kOwned, fmt::format("当前拥有{}件", owned));
    setTextOf(tag::kNeededLevel, fmt::format("需求等级{}", piece->openGrade));

    const auto action = get<gui::Button>(tag::kAction);
    const bool isEmpty = !hero->armings.contains(m_armingType);
    // The name records whether the action belongs on the popup at all; InSyClose reads it when it
    // decides whether to show the button again.
    action->setName(isEmpty ? "1" : "0");
    action->setVisible(isEmpty);
    action->setTouchable(isEmpty);
    if (!isEmpty) return;
    if (owned > 0) {
        bindWear();
    } else {
        action->onClick([this] { showIndAndSyn(); });
    }
}

void AddArmingView::bindWear() {
    const auto action = get<gui::Button>(tag::kAction);
    action->setText(m_heroes.context.texts.getbyKey(kWearText));
    action->onClick([this] { selectArming(); });
}

// Looks up the hero, the piece and the owned pieces again, as they may have changed since the
// popup was drawn. A hero of level 29 gets a notice for a piece that needs 30; at 30 the request
// is sent. The popup itself is not changed here.
void AddArmingView::selectArming() {
    core::Context& context = m_heroes.context;
    const auto hero = m_heroes.player.cards.heroes().find(m_generalId);
    const auto* piece = material();
    if (!hero || !piece) return;
    const auto owned = m_heroes.player.cards.unwornOfTemplate(piece->id);
    if (owned.empty()) return;
    if (piece->openGrade > hero->grade) {
        return context.toasts.create(base::fillText(context.texts.getbyKey(kLevelShortText), piece->openGrade));
    }
    proto::general::CTSequip request;
    request.set_generalid(m_generalId);
    request.set_amringid(owned.front()->id);
    context.socket.send(proto::code::GENERAL_EQUIP, request);
}

void AddArmingView::showIndAndSyn() {
    const auto action = get(tag::kAction);
    action->setVisible(false);
    action->setTouchable(false);
    m_heroes.lookForTierMaterial(*this);
}

void AddArmingView::closeView() {
    // The function is taken out before it is called, so if closing the viewer leads back to
    // InSyClose, that returns at once and does not slide a popup that is about to go.
    if (const auto closeViewer = std::exchange(m_closeViewer, {})) closeViewer();
    removeFromParent();
    m_heroes.materialPopupClosed();
}

void AddArmingView::standBesideViewer(std::function<void()> closeViewer) {
    // Read before the new function is stored. A second call while already beside the viewer
    // replaces the function without sliding another 230 to the left.
    const bool wasBeside = isBesideViewer();
    m_closeViewer = std::move(closeViewer);
    const auto action = get(tag::kAction);
    action->setVisible(false);
    action->setTouchable(false);
    get(tag::kPopupShade)->setVisible(false);
    // Beside the viewer, a tap outside the two goes to the screen beneath.
    layout()->setTouchable(false);
    if (!wasBeside) slide(-kAside);
}

void AddArmingView::InSyClose() {
    // The function is dropped even when the popup is no longer running. Without one there was no
    // move aside, so nothing is moved back.
    if (!std::exchange(m_closeViewer, {}) || !isRunning()) return;
    get(tag::kPopupShade)->setVisible(true);
    layout()->setTouchable(true);
    slide(kAside);
    const auto action = get(tag::kAction);
    const bool belongs = action->name() == "1";
    action->setVisible(belongs);
    action->setTouchable(belongs);
}

// Rebinds the action and refreshes the count but leaves visibility alone: beside the viewer the
// button stays hidden until InSyClose.
void AddArmingView::pieceComposed() {
    const auto* piece = material();
    if (!piece) return;
    bindWear();
    setTextOf(tag::kOwned, fmt::format("当前拥有{}件", std::ssize(m_heroes.player.cards.unwornOfTemplate(piece->id))));
}

// The move is relative, so each slide to the left needs one back to the right; an unpaired call
// would leave the content 230 off its place.
void AddArmingView::slide(float dx) {
    get(tag::kPopupContent)->run(engine::act::moveBy(kAsideTime, {dx, 0}));
}

} // namespace heroes
