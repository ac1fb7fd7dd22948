/*
 * Offers newly gained equipment to the heroes who can put it on, one template at a time. Gains go
 * on a stack, and updateShow pops it until a template has candidates. The wear button opens the
 * list of heroes, a pick there sends the request through Equipment, and its worn signal leads to
 * revaddArming, which moves on to the next template. While m_getedEquipment is set an offer
 * stands, and m_isSend marks a request that awaits its reply.
 */
#include "features/equipment/quickequip/OneKeyView.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/Formation.h"
#include "engine/Scene.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/quickequip/OneKeyTags.h"
#include "features/heroes/Heroes.h"
#include "features/obtain/Obtain.h"
#include "formulas/Gear.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace equipment {
namespace {

namespace onekey = tag::onekey;
using core::route::ObtainReturn;

/// Above the screens, below the chapter map that the viewer opens.
constexpr int kPopupZ = 500;
constexpr float kRowHeight = 85;
/// The least height the list scrolls over, however few its rows.
constexpr float kListHeight = 360;
constexpr float kHeroScale = 0.85f;
constexpr gui::Size kIconSize{88, 88};
constexpr float kToastDelay = 0.1f;

// A slot is empty when its key is missing and also when it holds the id 0.
bool isEmpty(const std::map<int, player::Id>& slots, int slot) {
    const auto found = slots.find(slot);
    return found == slots.end() || found->second == 0;
}

} // namespace

OneKeyView::OneKeyView(core::Context& context, player::Player& player, Equipment& equipment, heroes::Heroes& heroes,
                       obtain::Obtain& obtain)
    : m_context(context), m_player(player), m_equipment(equipment), m_heroes(heroes), m_obtain(obtain) {
    context.navigator.on<core::route::CloseQuickEquip>([this] { closeAll(); });
    m_connections.push_back(player.awards.equipmentGained.connect([this](player::Id piece) { pushData(piece); }));
    m_connections.push_back(context.scenes.replacing.connect([this] { closeAll(); }));
    m_connections.push_back(context.session.loggedOut.connect([this] { closeAll(); }));
    m_connections.push_back(
        equipment.worn.connect([this](player::Id heroId, player::Id pieceId) { revaddArming(heroId, pieceId); }));
}

gui::Ref<gui::Root> OneKeyView::mainView() const {
    // The ref may still be set after the popup has left the scene, so one that no longer runs
    // counts as none.
    return m_mainView && m_mainView->isRunning() ? m_mainView : nullptr;
}

gui::Ref<gui::Root> OneKeyView::heroView() const {
    return m_heroView && m_heroView->isRunning() ? m_heroView : nullptr;
}

void OneKeyView::pushData(player::Id pieceId) {
    const auto piece = m_player.cards.equipment().find(pieceId);
    if (!piece) return;
    // This drops the offers still waiting as well as the new piece.
    if (m_heroes.book() || m_context.guide.running() || m_obtain.view() || m_heroes.materialPopup()) return closeAll();
    // Only the template is stored; which piece is worn is settled when a hero is picked.
    m_armings.push_back(piece->templateId);
    // Again on top of whatever screen runs now; the list of heroes waits for the wear button.
    removeBoth();
    // The standing offer keeps its place and is drawn again, while the new template waits on the
    // stack. The call to updateShow below then returns at once.
    if (m_getedEquipment) {
        createMainView();
        drawOffer();
    }
    updateShow();
}

void OneKeyView::updateShow() {
    // To move on, a caller must first reset m_getedEquipment.
    if (m_getedEquipment) return;
    while (!m_armings.empty()) {
        // The newest comes first: with 11 on offer and 12 then 13 waiting, 13 is next. A template
        // that suits nobody is dropped for good.
        const int templateId = m_armings.back();
        m_armings.pop_back();
        std::vector<player::Id> candidates = isShowOneKeyView(templateId);
        if (candidates.empty()) continue;
        m_getedEquipment = templateId;
        m_heros = std::move(candidates);
        // The popup may be reused for this offer, which still gets its full time on show.
        m_showTime = 0;
        if (!mainView()) createMainView();
        drawOffer();
        if (heroView()) fillHeroes();
        return;
    }
    removeBoth();
}

std::vector<player::Id> OneKeyView::isShowOneKeyView(int templateId) const {
    std::vector<player::Id> candidates;
    const tables::Tables& tables = m_context.tables;
    const tables::Equipment* kind = tables.getArmingDataByKey(templateId);
    if (!kind) return candidates;
    for (const player::HeroPtr& hero : m_player.formations.placedHeroes(player::kPveFormation)) {
        const tables::HeroTemplate* heroKind = tables.getGeneralDataByKey(hero->templateId);
        if (!heroKind || kind->openGrade > hero->grade) continue;
        bool fits = false;
        // A hero at tier 4 is measured against the needs of tier 5. Without such an entry only the
        // test of worn gear below is left.
        if (const tables::TierAdvance* advance = heroKind->advanceTo(hero->soldiersGrade + 1)) {
            const auto& list = advance->equipWear;
            const auto at = std::ranges::find(list, templateId);
            // The place in the list, counted from 1, is the slot: a template at index 2 needs slot
            // 3 to be empty.
            fits = at != list.end() && isEmpty(hero->armings, static_cast<int>(at - list.begin()) + 1);
        }
        if (!fits && kind->fits(heroKind->soldierType)) fits = isEmpty(hero->newArmings, kind->type);
        if (fits) candidates.push_back(hero->id);
    }
    return candidates;
}

void OneKeyView::closeAll() {
    m_armings.clear();
    m_heros.clear();
    m_getedEquipment.reset();
    removeBoth();
}

void OneKeyView::removeBoth() {
    m_heroView.remove();
    m_mainView.remove();
}

void OneKeyView::createMainView() {
    m_mainView.remove();
    const auto view = m_context.engine.make<gui::Root>(onekey::kLayout);
    view->setZ(kPopupZ);
    view->get(onekey::kWear)->onClick([this] { createheroView(); });
    view->get(onekey::kClose)->onClick([this] { closeView(); });
    view->onEnter([this, root = view.get()] {
        root->keep(m_context.engine.scheduler().every(1, [this] {
            // The count is raised before the test, so the popup closes on tick kShowSeconds + 1
            // after the last reset. Unlike the close button, this also drops the templates still
            // waiting.
            if (++m_showTime > kShowSeconds) closeAll();
        }));
    });
    // Clearing the flag here keeps a request that never got its reply from blocking picks in the
    // next popup.
    view->onExit([this] {
        m_isSend = false;
        m_showTime = 0;
    });
    m_context.engine.runningScene()->addChild(view);
    m_mainView = view;
}

void OneKeyView::drawOffer() {
    const auto view = mainView();
    if (!view || !m_getedEquipment) return;
    const auto holder = view->get(onekey::kIcon);
    // A reused popup still holds the icon of the offer before.
    holder->removeAllChildren();
    if (const auto icon =
            widgets::getIconCard(m_context, {proto::award::ARMING, *m_getedEquipment, 0}, {.counted = false}))
        holder->addChild(icon);
}

void OneKeyView::closeView() {
    if (!m_getedEquipment) return removeBoth();
    // Turns down this offer alone. Without the reset updateShow would take it as still standing
    // and show nothing new.
    m_getedEquipment.reset();
    m_heros.clear();
    updateShow();
}

void OneKeyView::createheroView() {
    if (heroView()) return;
    m_heroView.remove();
    const auto view = m_context.engine.make<gui::Root>(onekey::kHeroLayout);
    view->setZ(kPopupZ);
    // Its list has its place and size once it has entered.
    view->onEnter([this] { fillHeroes(); });
    // Set before the view joins the scene, because entering calls fillHeroes, which reaches the
    // list through this ref. In the other order it would find no view and leave the list empty.
    m_heroView = view;
    m_context.engine.runningScene()->addChild(view);
}

void OneKeyView::fillHeroes() {
    const auto view = heroView();
    if (!view) return;
    const auto list = view->get<gui::ScrollView>(onekey::kHeroes);
    list->content()->removeAllChildren();
    const float width = list->size().width;
    // Four rows need 340 and get the least height of 360; six rows get 510.
    const float height = std::max(kListHeight, kRowHeight * static_cast<float>(m_heros.size()));
    list->setContentSize({width, height});
    int place = 0;
    for (const player::Id heroId : m_heros) {
        // Counts heroes that are skipped below too, so a place is always the index in m_heros plus
        // 1, as HeroaddArming expects. A skipped hero leaves a gap in the list.
        ++place;
        const auto hero = m_player.cards.heroes().find(heroId);
        if (!hero) continue;
        const auto icon = widgets::getIconCard(m_context, {proto::award::GENERAL, hero->templateId, 0},
                                               {.counted = false, .isWhole = true});
        if (!icon) continue;
        if (const auto* kind = m_context.tables.getGeneralDataByKey(hero->templateId))
            widgets::add_Star_Icon(*icon, kind->initstar);
        icon->setName(std::string(onekey::kHeroRow) + std::to_string(place));
        icon->setTag(place);
        icon->setSize(kIconSize);
        icon->setScale(kHeroScale);
        // Rows are placed by their centres, downwards from the top: at a height of 360 the first
        // is at 317.5 and the second at 232.5.
        icon->setPosition(width / 2, height - kRowHeight * (static_cast<float>(place) - 0.5f));
        icon->setTouchable(true);
        icon->onClick([this, place] { HeroaddArming(place); });
        list->content()->addChild(icon);
    }
    list->scrollToTop();
}

void OneKeyView::HeroaddArming(int place) {
    // A second tap while the reply is awaited does nothing, so one offer is not sent twice.
    if (m_isSend || place < 1 || place > std::ssize(m_heros) || !m_getedEquipment) return;
    m_isSend = true;
    const player::Id heroId = m_heros[place - 1];
    const auto pieces = m_player.cards.unwornOfTemplate(*m_getedEquipment);
    // Any unworn piece of the template will do, as long as it has not been strengthened.
    const auto piece = std::ranges::find_if(pieces, [](const player::ArmingPtr& card) { return card->grade < 1; });
    if (piece == pieces.end()) {
        // Sold or strengthened since it came: nothing is left to put on.
        m_isSend = false;
        m_getedEquipment.reset();
        m_heros.clear();
        return updateShow();
    }
    m_equipment.sendEquip(heroId, (*piece)->id);
}

void OneKeyView::revaddArming(player::Id heroId, player::Id pieceId) {
    // The signal comes for wears from other screens too; only one sent from here gets the toasts,
    // the cut and the guide.
    if (m_isSend) {
        floatAttributes(heroId, pieceId);
        // Reads the viewer's return stack, so it has to run before clearOldInfo empties it.
        cutReturnChain(heroId);
        if (m_context.guide.startIfDue(core::Guide::kFirstTierAdvance)) {
            m_obtain.clearOldInfo();
            m_context.guide.nextGuide = core::Guide::kFirstSkillUp;
            firstTierAdvanceStarted();
        }
    }
    m_isSend = false;
    // The offer goes whoever sent the wear, since its heroes were chosen before the slot was
    // filled.
    m_heros.clear();
    m_getedEquipment.reset();
    if (mainView()) return updateShow();
    closeAll();
}

void OneKeyView::floatAttributes(player::Id heroId, player::Id pieceId) {
    const auto hero = m_player.cards.heroes().find(heroId);
    const auto piece = m_player.cards.equipment().find(pieceId);
    const auto* heroKind = hero ? m_context.tables.getGeneralDataByKey(hero->templateId) : nullptr;
    if (!heroKind || !piece) return;
    std::vector<std::string> texts;
    for (const tables::Bonus& bonus : formulas::getArmingAbilities(m_context.tables, piece->templateId))
        texts.push_back(heroKind->name + ":" + bonus.text);
    // The texts are complete by now, so the delayed call looks up no records that may have changed
    // in between.
    m_toasts = m_context.engine.scheduler().after(kToastDelay, [this, texts = std::move(texts)] {
        for (const std::string& text : texts) m_context.toasts.create(text);
    });
}

void OneKeyView::cutReturnChain(player::Id heroId) {
    const auto& old = m_obtain.old();
    // The size test covers both reads: the first entry must be a material slot and the second must
    // name this hero.
    if (old.size() < 2 || old[0].id != ObtainReturn::MaterialSlot || old[1].generalId != heroId) return;
    const auto hero = m_player.cards.heroes().find(heroId);
    // The chain is cut only once the slot it came from is filled; a piece worn in another slot of
    // the same hero leaves it whole.
    if (!hero || isEmpty(hero->armings, old[0].armingType)) return;
    m_obtain.breakReturnChain();
}

} // namespace equipment
