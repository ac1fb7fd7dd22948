/*
 * Opens the viewer that tells where an item can be had, keeps the trail of targets the player has
 * gone through in it, and can lead back to the screens they came from. The trail (m_showlist)
 * grows and shrinks at its end, and the viewer redraws from it after each change. The return
 * records (m_old) are replayed from the newest to the oldest, with m_openOldPointer marking how
 * far the replay has come. closeView clears all of this, so a fresh opening closes first and fills
 * in its state afterwards.
 */
#include "features/obtain/Obtain.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Context.h"
#include "core/routes/Campaign.h"
#include "core/routes/Heroes.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/map/PveView.h"
#include "features/city/City.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/tierup/AddArmingView.h"
#include "features/heroes/tierup/HeroUpStairsView.h"
#include "features/obtain/viewer/IndAndSynTags.h"
#include "features/obtain/viewer/IndAndSynView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/StageDrops.h"
#include "tables/Tables.h"
#include "widgets/MyPageView.h"

namespace obtain {
namespace {

using core::route::ObtainReturn;
namespace code = proto::code;

constexpr auto kComposedSound = "music/music_wav/hechen.wav";
// The two `openId` values of a city button record that the replay can reopen.
constexpr int kHeroBook = 5;
constexpr int kSkillCardBook = 23;
constexpr auto kPointer = "newSource/effect/guideFingerMov/guidePointer.ExportJson";
constexpr int kRaised = 100;
/// Above the viewer and the tier-up material popup beside it, which wait under the map.
constexpr int kMapZ = 1000;
constexpr float kMapSettles = 0.2f; ///< Its pages are laid out by then.
/// Beside the tier-up material popup, which stands above it.
constexpr int kBesideZ = 10;
/// Beside the popup the viewer stands this much lower, clear of the title of the screen behind the two.
constexpr float kBesideDrop = 34;

/// The screen that a record reopens, so that two records of one screen open it once.
ObtainReturn::Code screenOf(const ObtainReturn& record) {
    // A city button with openId 23 leads to the same screen as a SkillCards record, so the pair
    // counts as one; with openId 5 it stays a CityButton.
    if (record.id == ObtainReturn::CityButton && record.openId == kSkillCardBook) return ObtainReturn::SkillCards;
    return record.id;
}

} // namespace

Obtain::Obtain(core::Context& context, player::Player& player, city::City& city, campaign::Campaign& campaign,
               heroes::Heroes& heroes)
    : context(context), player(player), m_campaign(campaign), m_heroes(heroes) {
    context.navigator.on<core::route::ObtainViewer>([this](const core::route::ObtainViewer& route) { open(route); });
    context.socket.bindEvent(code::ARMING_COMPOUND_ARMING, [this] { revSTCCompoundArming(); });
    m_connections.push_back(context.session.loggedOut.connect([this] { closeView(); }));
    // gotoIndexMap travels with the ObtainViewer entry, which is what keeps the viewer alive under
    // the map. An arrival by another entry ends it.
    m_connections.push_back(city.arrived.connect([this](core::route::CityEntry entry) {
        if (entry != core::route::CityEntry::ObtainViewer) closeView();
    }));
    m_connections.push_back(city.levelUps.noticeFollowed.connect([this] { closeView(); }));
}

engine::Ref<IndAndSynView> Obtain::view() const {
    return gui::whileRunning(m_view);
}

void Obtain::open(const core::route::ObtainViewer& route) {
    // A replay needs the records kept from before, so it has to leave ahead of closeView, which
    // would clear them.
    if (route.replay) return openOldView();
    closeView();
    // Without an open material popup the viewer stands alone, even if the route asks for it beside
    // one.
    const auto popup = route.beside ? m_heroes.materialPopup() : nullptr;
    if (popup) {
        showBeside(*popup);
    } else {
        createAndShowView();
    }
    // The records go in after closeView and in the order given, so the last of them is the first
    // to be reopened.
    for (const ObtainReturn& record : route.returnTo) addOldInfo(record);
    pushData(route.templateId, static_cast<tables::AwardType>(route.awardKind));
}

void Obtain::showBeside(heroes::AddArmingView& popup) {
    createAndShowView();
    // Touches are off while the panel slides aside and come back when the move has ended.
    m_view->setTouch(false);
    m_view->setZ(kBesideZ);
    popup.setZ(kBesideZ + 1);
    // The two close together: the popup is given closeView, and the viewer's close function closes
    // the popup. That one looks the popup up when it runs, as it may have gone by then.
    popup.standBesideViewer([this] { closeView(); });
    setCloseFun([this] {
        if (const auto open = m_heroes.materialPopup()) open->InSyClose();
    });
    // The action keeps its own reference, so it ends on this view even if m_view has been given
    // another meanwhile.
    const engine::Ref<IndAndSynView> view = m_view;
    const auto panel = view->get(tag::kPanel);
    panel->setY(panel->position().y - kBesideDrop);
    panel->run(engine::act::sequence(
        engine::act::moveBy(heroes::AddArmingView::kAsideTime, {heroes::AddArmingView::kAside, 0}),
        engine::act::call([view] {
            view->setTouch(true);
            // Its shade dims the screen for both; a tap outside the two goes to the screen beneath.
            view->layout()->setTouchable(false);
        })));
}

void Obtain::createAndShowView() {
    // Only the view is replaced. The trail and the records stay, which lets a replay bring the
    // viewer back with them.
    m_view.remove();
    m_isEnter = true;
    m_view = context.engine.runningScene()->add<IndAndSynView>(*this);
}

void Obtain::pushData(int id, tables::AwardType type) {
    m_showlist.push_back({id, type});
    if (view()) m_view->showTrail();
}

void Obtain::popData() {
    if (m_showlist.empty()) return;
    m_showlist.pop_back();
    // The redraw follows the pop, and an emptied trail is passed on to the viewer as well.
    if (view()) m_view->showTrail();
}

void Obtain::backTo(int count) {
    // At least one target stays. With four on the trail, a count of 2 drops the last two, and a
    // count of 4 or more drops none.
    if (count < 1) return;
    while (std::ssize(m_showlist) > count) m_showlist.pop_back();
    if (view()) m_view->showTrail();
}

void Obtain::addOldInfo(ObtainReturn record) {
    m_old.push_back(record);
    // The pointer stands one past the next record to replay: with three records it is 3, and the
    // replay reads places 2, 1 and 0.
    m_openOldPointer = static_cast<int>(m_old.size());
}

void Obtain::clearOldInfo() {
    m_old.clear();
    m_openOldPointer = 0;
}

void Obtain::breakReturnChain() {
    if (m_old.empty()) return;
    // The front record is the last in a replay, so the newer screens are still reached before the
    // broken one closes the viewer.
    m_old.front() = ObtainReturn{ObtainReturn::Broken};
    m_showlist.clear();
    if (view()) m_view->showTrail();
}

void Obtain::openOldView() {
    // m_isEnter is set when a viewer is made and cleared by closeView, so nothing is replayed once
    // the viewer has been closed for good.
    if (m_old.empty() || !m_isEnter) return;
    // The list lasts for one replay, so a screen is skipped only if this same pass has opened it.
    std::vector<ObtainReturn::Code> opened;
    while (replayOne(opened)) {
    }
    // Used-up records are wound back, and the next replay starts from the newest again. A replay
    // that stopped halfway keeps its place and goes on from there.
    if (m_openOldPointer <= 0) m_openOldPointer = static_cast<int>(m_old.size());
}

/// True while the replay goes on with the next record.
bool Obtain::replayOne(std::vector<ObtainReturn::Code>& opened) {
    if (m_old.empty()) return false;
    if (m_openOldPointer <= 0) return false;
    // A copy, because closeView clears m_old and the record's ids are still needed while its
    // screen opens.
    const ObtainReturn record = m_old[m_openOldPointer - 1];
    // The step is counted before the record is acted on, so a skipped or stopping record isn't met
    // again in this pass.
    --m_openOldPointer;
    if (record.id == ObtainReturn::Broken) {
        closeView();
        return false;
    }
    const ObtainReturn::Code screen = screenOf(record);
    if (std::ranges::find(opened, screen) != opened.end()) return true;
    opened.push_back(screen);
    switch (record.id) {
        case ObtainReturn::CityButton:
            // A city button with another openId opens nothing, and the replay goes on to the next
            // record.
            if (record.openId == kHeroBook) context.navigator.go(core::route::Heroes{});
            if (record.openId == kSkillCardBook) context.navigator.go(core::route::SkillCards{});
            return true;
        case ObtainReturn::SkillCards: context.navigator.go(core::route::SkillCards{}); return true;
        case ObtainReturn::HeroDetail:
            // The book behind the detail turns to the hero's page.
            if (const auto book = m_heroes.book()) book->getHeroIdPage(record.generalId);
            context.navigator.go(core::route::HeroDetail{record.generalId});
            return true;
        case ObtainReturn::TierUp: context.navigator.go(core::route::HeroTierUp{record.generalId}); return true;
        case ObtainReturn::MaterialSlot:
            m_heroes.openMaterial(record.generalId, record.armingType);
            if (const auto popup = m_heroes.materialPopup()) {
                // The viewer is back beside its popup, and the replay rests here with the older
                // records still to come.
                showBeside(*popup);
                return false;
            }
            // A hero at the top tier has no material popup: the next record, or the viewer alone.
            if (m_openOldPointer > 0) return true;
            createAndShowView();
            return false;
        case ObtainReturn::Viewer: createAndShowView(); return false;
        case ObtainReturn::Broken: return false;
    }
    return false;
}

void Obtain::closeView() {
    m_view.remove();

    // The function is taken out before it is called, so if closing the popup leads back into
    // closeView, it finds none and the two don't call each other without end.
    if (auto callback = std::exchange(m_closeFun, {})) callback();
    m_showlist.clear();
    m_old.clear();
    m_openOldPointer = 0;
    m_isEnter = false;
}

void Obtain::sendCompound() {
    // With no target left there is nothing to compose, and the viewer closes instead.
    if (m_showlist.empty()) return closeView();
    const Target& top = m_showlist.back();
    proto::arming::CTSCompound request;
    request.set_mianarmingid(top.id);
    // An award of the ITEM type is composed as an item, and one of another type as a card.
    request.set_type(top.type == proto::award::ITEM ? proto::arming::ARMING_ITEM : proto::arming::ARMING_CARD);
    request.set_armingid(-1);
    context.socket.send(code::ARMING_COMPOUND, request);
}

void Obtain::revSTCCompoundArming() {
    context.sound.playSoundEffect(kComposedSound);
    // A piece made on the way leads back to the target before it: a trail of three becomes two.
    // Only when the last target is made does the viewer close and the hero screens update.
    if (m_showlist.size() > 1) return popData();
    closeView();
    if (const auto popup = m_heroes.materialPopup()) popup->pieceComposed();
    if (const auto tierUp = m_heroes.tierUp()) tierUp->updateEquipWear();
}

std::vector<int> Obtain::stagesDropping(const Target& target) const {
    std::vector<int> stages;
    const auto& tables = context.tables;
    for (const tables::StageAddress address : tables.pveDrop().stagesDropping({target.type, target.id})) {
        // A stage address that has no total stage number is left out.
        if (const auto total = tables.pveMap().chapterStageToTotalStage(address)) stages.push_back(*total);
    }
    // `unique` drops only equal neighbours, so the sort must come first: 7, 3, 7 becomes 3, 7, 7
    // and then 3, 7.
    std::ranges::sort(stages);
    const auto [first, last] = std::ranges::unique(stages);
    stages.erase(first, last);
    context.log.info("pvetab {}", stages.size());
    return stages;
}

void Obtain::gotoIndexMap(int totalStageId) {
    const tables::StageAddress address = context.tables.pveMap().totalStageToChapterStage(totalStageId);
    // The entry names the viewer, or the arrival in the city would close it and the trail with it.
    context.navigator.go(core::route::ChapterMap{address.chapter, core::route::CityEntry::ObtainViewer});
    if (const auto map = m_campaign.chapterMap()) map->setZ(kMapZ);
    // The map lays out its pages as it enters the scene.
    if (view())
        m_view->run(engine::act::call([this, address, totalStageId] { pointAt(address.chapter, totalStageId); }));
}

void Obtain::pointAt(int chapter, int totalStageId) {
    // The map is looked up again, since this runs later than the call that opened it.
    const auto map = m_campaign.chapterMap();
    // Pages are found by name, `map_3` for chapter 3. Without the map or the page, nothing on
    // screen is changed.
    const auto page = map ? map->pageView()->find(fmt::format("map_{}", chapter)) : nullptr;
    if (!page) return;
    // The map's own marks of the progress would point elsewhere.
    for (const char* mark : {"arrow1", "arrow2"}) {
        if (const auto found = map->find(mark)) found->setVisible(false);
    }
    // A stage's button is named after its total number, not its number within the chapter.
    const auto button = page->find(std::to_string(totalStageId));
    if (!button) return;
    // The pointer is a child of the button, so it moves along with it when the page scrolls.
    const auto pointer = button->add<engine::Armature>(kPointer);
    pointer->setName("guidePointer");
    pointer->play(0);
    // The button is raised among its neighbours, which could otherwise cover the pointer it
    // carries.
    button->setZ(kRaised);
}

} // namespace obtain
