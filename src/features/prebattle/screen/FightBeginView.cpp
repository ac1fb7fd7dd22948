/*
 * Runs the pre-battle screen, on which the player faces the enemy lineup, rearranges heroes or
 * skill cards and attacks. It has three views, and changeView moves between them by a hide
 * movement followed by a show movement. A drop goes to the player's placements, and the placed
 * cards are rebuilt when those signal a change. The formation, read through m_preparation, is thus
 * the one source for the placed cards, the hero count and the marks in the lists. A guide can
 * narrow dragging to one template and one place.
 */
#include "features/prebattle/screen/FightBeginView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/BackKey.h"
#include "features/prebattle/screen/Attack.h"
#include "features/prebattle/screen/SmallCards.h"
#include "formulas/CardSlots.h"
#include "gui/Gui.h"
#include "player/SortRules.h"
#include "tables/HeroTemplate.h"
#include "widgets/rows/FormationRows.h"

namespace prebattle {
namespace {

using namespace tag;
using player::Placements;

constexpr int kChangeTeamText = 6002001;
constexpr int kChangeCardsText = 6002002;
constexpr int kSlotCount = formulas::kCardSlotLevels.size();
constexpr gui::Tag kSelectedMark{1};

// The value is the offset from kFirstTab, so the order must match that of the tab buttons in the
// layout.
enum Tab { kAll, kWarriors, kMages, kArchers, kPriests };

// Classes count from 1, and several can share a tab: 4 and 5 both give kMages. A class outside 1
// to 6 gives kAll, which initGeneral takes as having no tab of its own.
Tab tabOfClass(int soldierType) {
    constexpr Tab kTabs[]{kWarriors, kWarriors, kArchers, kMages, kMages, kPriests};
    return soldierType >= 1 && soldierType <= std::ssize(kTabs) ? kTabs[soldierType - 1] : kAll;
}

// For example, 5000 and 9 give 5001 to 5009; a count of 0 gives an empty list.
std::vector<gui::Tag> placesFrom(gui::Tag beforeFirst, int count) {
    std::vector<gui::Tag> places;
    for (int place = 1; place <= count; ++place) places.push_back(beforeFirst + place);
    return places;
}

} // namespace

FightBeginView::FightBeginView(engine::Engine& engine, const Preparation& preparation, std::function<void()> closeFun)
    : Root(engine, "newSource/fightBeginView.json"),
      m_preparation(preparation),
      m_movements(*this),
      m_drag(*this, kDragLayer) {
    initEvent(std::move(closeFun));
    initData();
    // Signals and the guide wait until the screen is entered, by which time initData has filled
    // it.
    onEnter([this] { enterStage(); });
}

void FightBeginView::initEvent(std::function<void()> closeFun) {
    get(kClose)->onClick(std::move(closeFun));
    get(kBack)->onClick([this] { backFun(); });
    core::backTaps(*this, {get(kBack), get(kClose)});
    get(kAttack)->onClick([this] { attackFun(m_preparation); });
    get(kChangeTeam)->onTap([this](const gui::Sender& sender) { changeTeamFun(sender); });
    get(kChangeCards)->onTap([this](const gui::Sender& sender) { changeCardFun(sender); });
    for (int tab = kAll; tab < kTabCount; ++tab) get(kFirstTab + tab)->onClick([this, tab] { showHeroes(tab); });
}

void FightBeginView::initData() {
    writeTitles();
    for (const auto& enemy : m_preparation.engagement.lineup.location()) {
        // Enemy cells come from the lineup message, and a number outside the grid has no widget to
        // hang a card on.
        if (enemy.location() >= 1 && enemy.location() <= Placements::kCells)
            get(kEnemyCells + enemy.location())->addChild(enemyCard(m_preparation, enemy.battlegeneral()));
    }
    // Marks the slots above the open ones: with 2 open, the marks start at slot 3.
    for (int slot = m_preparation.player.placements.getOpenSkillCardNum() + 1; slot <= kSlotCount; ++slot)
        get(kSlots + slot)->addChild(widgets::getNotOpenWidgetLab(m_preparation.context, slot));
    showMyTeam();
    showCardCase();
}

void FightBeginView::enterStage() {
    Placements& placements = m_preparation.player.placements;
    keep(placements.formationChanged.connect([this] { showMyTeam(); }));
    keep(placements.cardCaseChanged.connect([this] { showCardCase(); }));

    core::Guide& guide = m_preparation.context.guide;
    // The gate is added before a guide can start below, so that it is already there to be shut.
    keep(guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    // Only Pve starts this guide; PveBoss does not.
    if (m_preparation.engagement.isFightType == battle::Kind::Pve) guide.startIfDue(core::Guide::kSecondHero);
    guide.screenReady();
}

void FightBeginView::showMyTeam() {
    const player::Player& player = m_preparation.player;
    // A drag in progress may hold one of the cards removed next, so it ends first.
    m_drag.finish();
    get(kPlacedHeroes)->removeAllChildren();
    for (int cell = 1; cell <= Placements::kCells; ++cell) {
        const auto id = player.formations.getUpLineGeneralId(cell, m_preparation.type());
        // A hero that is no longer among the player's cards leaves its cell empty, like a cell
        // without an id.
        const auto hero = id ? player.cards.heroes().find(*id) : nullptr;
        if (!hero) continue;
        const auto card = heroCard(m_preparation, *hero);
        // The cell's position is taken over as it is, which relies on the cells and the
        // kPlacedHeroes panel sharing one coordinate space.
        card->setPosition(get(kOwnCells + cell)->position());
        makeDraggable(card, hero, false);
        get(kPlacedHeroes)->addChild(card);
    }
    const auto count = player.formations.placedHeroes(m_preparation.type()).size();
    setTextOf(kCount, fmt::format("{}/{}", count, Placements::kMostHeroes));
    relightLists();
}

void FightBeginView::showCardCase() {
    const player::Player& player = m_preparation.player;
    m_drag.finish();
    get(kPlacedCards)->removeAllChildren();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Slots count from 1 on the screen and from 0 in the formation, while cells count from 1
        // in both.
        const auto id = player.formations.getUpLineSkillid(slot - 1, m_preparation.type());
        const auto record = id ? player.cards.skillCards().find(*id) : nullptr;
        if (!record) continue;
        const auto card = widgets::smallSkillCard(m_preparation.context, *record);
        card->setPosition(get(kSlots + slot)->position());
        makeDraggable(card, record, false);
        get(kPlacedCards)->addChild(card);
    }
    relightLists();
}

void FightBeginView::initGeneral() {
    auto heroes = m_preparation.player.cards.ownedHeroes();
    // Stable, so heroes that the rule ranks equal keep the order in which the player's cards list
    // them.
    std::ranges::stable_sort(heroes, player::formationSortRuleForHeor);
    // Runs again at each opening of the team view, so the old lists have to go first.
    for (auto& list : m_heroesOfTab) list.clear();
    for (const auto& hero : heroes) {
        const int heroClass = m_preparation.context.tables.getGeneralDataByKey(hero->templateId)->soldierType;
        m_heroesOfTab[kAll].push_back(hero);
        // Without this test a hero of unknown class would be listed twice under kAll.
        if (const Tab tab = tabOfClass(heroClass); tab != kAll) m_heroesOfTab[tab].push_back(hero);
    }
    showHeroes(kAll);
}

void FightBeginView::showHeroes(int tab) {
    // The rows are about to be replaced, and a drag may have begun on one of them.
    m_drag.finish();
    for (int other = kAll; other < kTabCount; ++other) {
        const auto button = get(kFirstTab + other);
        // The selected tab is the one that is not bright, and it also shows its mark.
        button->setBright(other != tab);
        button->get(kSelectedMark)->setVisible(other == tab);
    }

    std::vector<widgets::Row> rows;
    for (const auto& hero : m_heroesOfTab.at(tab)) {
        // The reference holds only until the next emplace_back, which may move the rows, so it is
        // not used beyond this pass.
        const widgets::Row& row = rows.emplace_back(addGeneral(m_preparation, *hero));
        // A row that comes back untouchable gets no drag handler, so it cannot be dragged even if
        // unlock makes it touchable later.
        if (row->isTouchable()) makeDraggable(row, hero, true);
    }
    widgets::fillList(*get<gui::ScrollView>(kHeroList), rows);
    relightLists();
}

void FightBeginView::showSkillCards() {
    auto cards = m_preparation.player.cards.ownedSkillCards();
    std::ranges::sort(cards, player::formationSortRuleForSkill);
    std::vector<widgets::Row> rows;
    for (const auto& card : cards)
        makeDraggable(rows.emplace_back(widgets::addSkillCard(m_preparation.context, *card)), card, true);
    widgets::fillList(*get<gui::ScrollView>(kSkillCardList), rows);
    relightLists();
}

// Goes through all owned heroes and cards, not just the rows on show. A hero may be on another
// tab, and initData calls this before either list is filled, so markRow has to cope with an id
// that has no row.
void FightBeginView::relightLists() {
    const player::Player& player = m_preparation.player;
    const int type = m_preparation.type();
    for (const auto& hero : player.cards.ownedHeroes())
        widgets::markRow(*get<gui::ScrollView>(kHeroList), hero->id,
                         player.formations.isUpStateGeneral(hero->id, type));
    for (const auto& card : player.cards.ownedSkillCards())
        widgets::markRow(*get<gui::ScrollView>(kSkillCardList), card->id,
                         player.formations.isUpStateSkill(card->id, type));
}

void FightBeginView::makeDraggable(const gui::Ref<gui::Widget>& widget, const player::HeroPtr& hero, bool isRow) {
    const widgets::PlacementDrag::Source source{
        .isRow = isRow,
        .places = placesFrom(kOwnCells, Placements::kCells),
        .list = kHeroList,
        .makeCard = [this, hero] { return heroCard(m_preparation, *hero); },
        .drop = [this, hero](
                    int to) { return m_preparation.player.placements.dropHero(m_preparation.type(), hero->id, to); }};
    // The handler keeps its own copy of the source. Rows can be dragged in the team view only, but
    // a hero already placed can be moved in the other views too.
    widget->onTouch([this, source](gui::Phase phase, const gui::Sender& sender) {
        if (!source.isRow || m_curViewType == View::ChangeTeam) m_drag.follow(phase, sender, source);
    });
}

void FightBeginView::makeDraggable(const gui::Ref<gui::Widget>& widget, const player::ArmingPtr& card, bool isRow) {
    Placements& placements = m_preparation.player.placements;
    // The places end at the last slot open at this moment, so a closed slot is no target.
    const widgets::PlacementDrag::Source source{
        .isRow = isRow,
        .places = placesFrom(kSlots, placements.getOpenSkillCardNum()),
        .list = kSkillCardList,
        .makeCard = [this, card] { return widgets::smallSkillCard(m_preparation.context, *card); },
        .drop = [this, card, &placements](int to) { return placements.dropSkillCard(m_preparation.type(), *card, to); },
        .refuses = [this, card,
                    &placements](int to) { return placements.compareCardCase(*card, m_preparation.type(), to); }};
    widget->onTouch([this, source](gui::Phase phase, const gui::Sender& sender) {
        // Unlike heroes, skill cards can be dragged in their own view only, whether they are rows
        // or already placed.
        if (m_curViewType == View::ChangeCards) m_drag.follow(phase, sender, source);
    });
}

void FightBeginView::changeTeamFun(const gui::Sender& sender) {
    // A second tap while the view is changing stops here, before the click sound, because
    // changeView sets the view at once.
    if (m_curViewType != View::FaceOff) return;
    gui::Widget::playClick(sender);
    // changeView hides the count caption, so the caption can be shown only after this call.
    changeView(View::ChangeTeam, &ViewChanges::hideOtherTeam, &ViewChanges::showChangeTeam);
    initGeneral();
    get(kCountCaption)->setVisible(true);
}

void FightBeginView::changeCardFun(const gui::Sender& sender) {
    if (m_curViewType != View::FaceOff) return;
    gui::Widget::playClick(sender);
    changeView(View::ChangeCards, &ViewChanges::hideFightTeam, &ViewChanges::showChangeCard);
    showSkillCards();
}

// Each view goes back with the movements that undo its own; in the face-off view nothing happens.
void FightBeginView::backFun() {
    if (m_curViewType == View::ChangeTeam) {
        changeView(View::FaceOff, &ViewChanges::hideChangeTeam, &ViewChanges::showOtherTeam);
    } else if (m_curViewType == View::ChangeCards) {
        changeView(View::FaceOff, &ViewChanges::hideChangeCard, &ViewChanges::showFightTeam);
    }
}

// The new view counts from the start of the change, so touch handlers and titles go by it while
// the widgets are still moving. The steps are hide, then titles, then show, then settle.
void FightBeginView::changeView(View view, Movement hide, Movement show) {
    m_curViewType = view;
    // Stays set until the show movement has ended.
    m_isAction = true;
    m_drag.finish();
    // Keeps another change from starting during the hide movement; settle turns these buttons on
    // again with the rest.
    setTouchableOf({kChangeTeam, kChangeCards}, false);
    get(kCountCaption)->setVisible(false);

    // Passed on by value, because the movements end long after this function has returned.
    const auto settle = [this] {
        setEventBool(true);
        m_isAction = false;
        m_preparation.context.guide.screenReady();
    };
    (m_movements.*hide)([this, show, settle] {
        setEventBool(false);
        // Written between the two movements, so the old titles stay while the old view moves out.
        writeTitles();
        (m_movements.*show)(settle);
    });
}

// A view replaces one title and leaves the other: in the card view the right one reads the card
// text, and the left one keeps the player's name.
void FightBeginView::writeTitles() {
    const core::LanguageManager& texts = m_preparation.context.texts;
    setTextOf(kLeftLabel,
              m_curViewType == View::ChangeTeam ? texts.getbyKey(kChangeTeamText) : m_preparation.player.member.name);
    setTextOf(kRightLabel, m_curViewType == View::ChangeCards ? texts.getbyKey(kChangeCardsText)
                                                              : m_preparation.engagement.lineup.name());
}

void FightBeginView::setEventBool(bool touchable) {
    setTouchableOf({kClose, kBack, kAttack, kChangeTeam, kChangeCards}, touchable);
}

void FightBeginView::disableTouch(int heroTemplateId, int cell) {
    lock(kPlacedHeroes, kHeroList, heroTemplateId, cell);
    // Choosing a tab would refill the list with fresh rows that the lock has not touched.
    setTabsTouchable(false);
}

void FightBeginView::enableTouch() {
    unlock(kPlacedHeroes, kHeroList);
    setTabsTouchable(true);
}

void FightBeginView::disableSkillCardTouch(int cardTemplateId, int slot) {
    lock(kPlacedCards, kSkillCardList, cardTemplateId, slot);
}

void FightBeginView::enableSkillCardTouch() {
    unlock(kPlacedCards, kSkillCardList);
}

// Works on the cards and rows present now, so the list has to be filled before the call. Rows of
// the template stay as they are and are scrolled into view; if several match, the last one
// revealed decides where the list stands. If none matches, no row can be dragged.
void FightBeginView::lock(gui::Tag placed, gui::Tag list, int templateId, int place) {
    setTouchableOf({kClose, kBack}, false);
    for (const auto& card : get(placed)->children()) card->setTouchable(false);
    const auto rows = get<gui::ScrollView>(list);
    for (const auto& row : rows->content()->children()) {
        // The player cannot scroll to it.
        row->tag() == templateId ? rows->reveal(*row) : row->setTouchable(false);
    }
    m_drag.localTion = place;
}

void FightBeginView::unlock(gui::Tag placed, gui::Tag list) {
    setTouchableOf({kClose, kBack}, false);
    // Turns on everything in both holders, including rows that were already untouchable before the
    // lock.
    for (const auto& holder : {get(placed), get<gui::ScrollView>(list)->content()}) {
        for (const auto& widget : holder->children()) widget->setTouchable(true);
    }
    m_drag.localTion.reset();
}

// Looks up each tag in the layout, so a tag passed here must belong to a widget that is there.
void FightBeginView::setTouchableOf(std::initializer_list<gui::Tag> tags, bool touchable) {
    for (const gui::Tag tag : tags) get(tag)->setTouchable(touchable);
}

void FightBeginView::setTabsTouchable(bool touchable) {
    for (int tab = kAll; tab < kTabCount; ++tab) get(kFirstTab + tab)->setTouchable(touchable);
}

} // namespace prebattle
