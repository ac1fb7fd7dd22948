/*
 * Runs the formation screen as a small state machine: from the overview, one button opens the hero
 * mode and another the card mode, and the back button returns. `m_isBtn` holds the mode and
 * `m_isaction` blocks mode changes while the timed slides run. Cards on the cells and slots and
 * rows in the lists are all dragged through the one `m_drag`, whose drops go to the player's
 * placements. The placements' signals then redraw the cards, the row marks and the count, so
 * nothing is redrawn by the drop handlers here.
 */
#include "features/formation/lineup/NewLineUpView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/formation/lineup/LineUpTags.h"
#include "formulas/CardSlots.h"
#include "player/Player.h"
#include "player/SortRules.h"
#include "tables/HeroTemplate.h"
#include "widgets/rows/FormationRows.h"

namespace formation {
namespace {

namespace act = engine::act;
using namespace tag;
using player::Placements;
using widgets::Slider;

constexpr float kFirstDrawing = 0.1f;
// Time allowed for a slide before the next step of a mode change starts.
constexpr float kSlideTime = 2 * Slider::kStep;
constexpr int kSlotCount = formulas::kCardSlotLevels.size();
constexpr gui::Tag kSelectedMark{1};

// Types 1 and 2 are warriors, 3 archers, 4 and 5 mages, 6 priests. Any other type, such as 0 or 7,
// gives `kAll`, so such a hero is listed under the first tab only.
NewLineUpView::Tab tabOfClass(int soldierType) {
    using enum NewLineUpView::Tab;
    constexpr NewLineUpView::Tab kTabs[]{kWarriors, kWarriors, kArchers, kMages, kMages, kPriests};
    return soldierType >= 1 && soldierType <= std::ssize(kTabs) ? kTabs[soldierType - 1] : kAll;
}

} // namespace

NewLineUpView::NewLineUpView(engine::Engine& engine, core::Context& context, player::Player& player, int type)
    : MyPanel(engine, "newSource/Line_Up_View.json"),
      m_context(context),
      m_player(player),
      m_type(type),
      m_drag(*this, kDragLayer),
      m_heroSide(*this, kHeroSide, Slider::kLeft),
      m_cardSide(*this, kCardSide, Slider::kRight),
      m_heroListBox(*this, kHeroListBox, Slider::kRight),
      m_cardListBox(*this, kCardListBox, Slider::kLeft),
      m_adjustHeroes(*this, kAdjustHeroes, Slider::kDown),
      m_adjustCards(*this, kAdjustCards, Slider::kDown),
      m_back(*this, kBack, Slider::kDown) {
    removeCloseButton();
    get(tag::kClose)->onClick([this] { close(); });
    get(kBack)->onClick([this] { backBtn(); });
    // The key leaves a mode first, as its back button does, and closes the overview.
    core::backTaps(*this, {get(kBack), get(tag::kClose)});
    get(kAdjustHeroes)->onClick([this] { leftBtn(); });
    get(kAdjustCards)->onClick([this] { rightBtn(); });
    // The tab buttons' tags run on from `kFirstTab` in the order of the enum: `kPriests` is 4,
    // hence tag 3828. Reordering `Tab` would swap what the buttons show.
    for (int tab = kAll; tab < kTabCount; ++tab)
        get(kFirstTab + tab)->onClick([this, tab] { buttonCallback(static_cast<Tab>(tab)); });
    // The screen starts in the overview, so the widgets that belong to a mode wait out of sight.
    for (const Slider* slider : {&m_back, &m_heroListBox, &m_cardListBox}) slider->hide();

    const int open = m_player.placements.getOpenSkillCardNum();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // With three open slots, tags 4050 to 4052 are stored and slots 4 and 5 get a label
        // instead. Index i of `m_openSlots` is therefore slot i + 1, and a slot that is not open
        // is never offered as a place to drop.
        if (slot <= open) {
            m_openSlots.push_back(kFirstSlot + (slot - 1));
        } else {
            get(kFirstSlot + (slot - 1))->addChild(widgets::getNotOpenWidgetLab(m_context, slot));
        }
    }
    run(act::after(kFirstDrawing, [this] { fullAll(); }));
    onEnter([this] { enterStage(); });
}

// Subscribes to the placements and only then tells the guide that the screen is there.
void NewLineUpView::enterStage() {
    Placements& placements = m_player.placements;
    // `refAll` comes last because the cards built by `initHeroCard` are new widgets and still need
    // the touch state of the current mode.
    keep(placements.formationChanged.connect([this] {
        initHeroCard();
        revUpdateCurHero();
        revUpdateSkillList();
        refAll();
    }));
    keep(placements.cardCaseChanged.connect([this] {
        initSkillCard();
        revUpdateSkillList();
        refAll();
    }));
    m_context.guide.screenReady();
}

void NewLineUpView::fullAll() {
    initHeroCard();
    initSkillCard();
    setCardTouchEnabled();
}

// Rebuilds every hero card from the player's records instead of moving the existing ones. A cell
// whose id is missing or matches no hero stays empty.
void NewLineUpView::initHeroCard() {
    // A drag still under way must end before the cards it may have started from are removed.
    m_drag.finish();
    for (auto& card : m_herolineupCard) card.remove();
    m_herolineupCard.clear();
    for (int cell = 1; cell <= Placements::kCells; ++cell) {
        const auto id = m_player.formations.getUpLineGeneralId(cell, m_type);
        const auto hero = id ? m_player.cards.heroes().find(*id) : nullptr;
        if (!hero) continue;
        const auto card = widgets::smallHeroCard(m_context, *hero);
        // The card carries its cell number as its tag: the card in cell 4 has tag 4 and hangs
        // under `kCells[3]`.
        card->setTag(gui::Tag{cell});
        makeDraggable(card, hero, false);
        get(kCells[cell - 1])->addChild(card);
        m_herolineupCard.push_back(card);
    }
}

void NewLineUpView::initSkillCard() {
    m_drag.finish();
    for (auto& card : m_skilllineupCard) card.remove();
    m_skilllineupCard.clear();
    for (int slot = 1; slot <= std::ssize(m_openSlots); ++slot) {
        // Skill slots are counted from 0 in this call, while cells in `getUpLineGeneralId` are
        // counted from 1.
        const auto id = m_player.formations.getUpLineSkillid(slot - 1, m_type);
        const auto record = id ? m_player.cards.skillCards().find(*id) : nullptr;
        if (!record) continue;
        const auto card = widgets::smallSkillCard(m_context, *record);
        card->setTag(gui::Tag{slot});
        makeDraggable(card, record, false);
        get(m_openSlots[slot - 1])->addChild(card);
        m_skilllineupCard.push_back(card);
    }
}

void NewLineUpView::initHeroList() {
    buttonCallback(kAll);
}

// Rebuilds the hero list for one tab; entering the hero mode also comes through here with `kAll`.
// Marks and touch state are set after the list is filled, since both apply to the rows just made.
void NewLineUpView::buttonCallback(Tab tab) {
    m_drag.finish();
    m_tab = tab;
    for (int other = kAll; other < kTabCount; ++other) {
        const auto button = get(kFirstTab + other);
        // The chosen tab is the one that is not bright, and it alone shows its mark.
        button->setBright(other != tab);
        button->get(kSelectedMark)->setVisible(other == tab);
    }
    auto heroes = m_player.cards.ownedHeroes();
    // Stable, so heroes that the rule ranks equal keep the order of `ownedHeroes`.
    std::ranges::stable_sort(heroes, player::formationSortRuleForHeor);
    std::vector<widgets::Row> rows;
    for (const auto& hero : heroes) {
        const int heroClass = m_context.tables.getGeneralDataByKey(hero->templateId)->soldierType;
        if (tab != kAll && tab != tabOfClass(heroClass)) continue;
        makeDraggable(rows.emplace_back(widgets::addGeneral(m_context, *hero)), hero, true);
    }
    widgets::fillList(*get<gui::ScrollView>(kHeroList), rows);
    revUpdateCurHero();
    setCardTouchEnabled();
}

// Leaves the touch state of the new rows to the caller; `rightBtn` sets it right afterwards.
void NewLineUpView::initSkillList() {
    auto cards = m_player.cards.ownedSkillCards();
    std::ranges::sort(cards, player::formationSortRuleForSkill);
    std::vector<widgets::Row> rows;
    for (const auto& card : cards)
        makeDraggable(rows.emplace_back(widgets::addSkillCard(m_context, *card)), card, true);
    widgets::fillList(*get<gui::ScrollView>(kCardList), rows);
    revUpdateSkillList();
}

void NewLineUpView::revUpdateCurHero() {
    const auto list = get<gui::ScrollView>(kHeroList);
    // Covers all owned heroes, so `markRow` is also called with ids that the current tab has
    // filtered out.
    for (const auto& hero : m_player.cards.ownedHeroes())
        widgets::markRow(*list, hero->id, m_player.formations.isUpStateGeneral(hero->id, m_type));
}

void NewLineUpView::revUpdateSkillList() {
    const auto list = get<gui::ScrollView>(kCardList);
    for (const auto& card : m_player.cards.ownedSkillCards())
        widgets::markRow(*list, card->id, m_player.formations.isUpStateSkill(card->id, m_type));
}

void NewLineUpView::refAll() {
    setCardTouchEnabled();
    const auto count = m_player.formations.placedHeroes(m_type).size();
    setTextOf(kCount, fmt::format("{}/{}", count, Placements::kMostHeroes));
}

// In the overview both cells and slots can be dragged but no list row can. The hero mode leaves
// the cells and hero rows touchable, the card mode the slots and card rows. The state sits on the
// widgets themselves, so it must be applied again after cards or rows are rebuilt or the mode
// changes.
void NewLineUpView::setCardTouchEnabled() {
    const bool cells = m_isBtn != Mode::Cards;
    const bool slots = m_isBtn != Mode::Heroes;
    for (const auto& card : m_herolineupCard) card->setTouchable(cells);
    for (const auto& card : m_skilllineupCard) card->setTouchable(slots);
    for (const auto& row : get<gui::ScrollView>(kHeroList)->content()->children())
        row->setTouchable(m_isBtn == Mode::Heroes);
    for (const auto& row : get<gui::ScrollView>(kCardList)->content()->children())
        row->setTouchable(m_isBtn == Mode::Cards);
}

// Describes one drag source: where it may be dropped, how its moving card is made and what a drop
// does. The handler keeps its own copy of the source, including the hero pointer, so it does not
// depend on the loop that created the widget.
void NewLineUpView::makeDraggable(const gui::Ref<gui::Widget>& widget, const player::HeroPtr& hero, bool isRow) {
    std::vector<gui::Tag> cells(std::begin(kCells), std::end(kCells));
    const widgets::PlacementDrag::Source source{
        .isRow = isRow,
        .places = std::move(cells),
        .list = kHeroList,
        .makeCard = [this, hero] { return widgets::smallHeroCard(m_context, *hero); },
        .drop = [this, hero](int to) { return m_player.placements.dropHero(m_type, hero->id, to); }};
    widget->onTouch(
        [this, source](gui::Phase phase, const gui::Sender& sender) { m_drag.follow(phase, sender, source); });
}

void NewLineUpView::makeDraggable(const gui::Ref<gui::Widget>& widget, const player::ArmingPtr& card, bool isRow) {
    // The places are copied from `m_openSlots`, so the constructor has to fill it before any card
    // is made draggable.
    const widgets::PlacementDrag::Source source{
        .isRow = isRow,
        .places = m_openSlots,
        .list = kCardList,
        .makeCard = [this, card] { return widgets::smallSkillCard(m_context, *card); },
        .drop = [this, card](int to) { return m_player.placements.dropSkillCard(m_type, *card, to); }};
    widget->onTouch(
        [this, source](gui::Phase phase, const gui::Sender& sender) { m_drag.follow(phase, sender, source); });
}

void NewLineUpView::leftBtn() {
    // The mode is set first because the touch state below is worked out from it.
    if (!enterMode(Mode::Heroes)) return;
    get(kCountCaption)->setVisible(true);
    refAll();
    initHeroList();
    moveIn(m_cardSide, kCardRibbon, kCardLabel, m_heroListBox);
}

void NewLineUpView::rightBtn() {
    if (!enterMode(Mode::Cards)) return;
    initSkillList();
    setCardTouchEnabled();
    moveIn(m_heroSide, kHeroRibbon, kHeroLabel, m_cardListBox);
}

// Sets the new mode at once, before anything has moved, so `mode()` already names it while
// `isAction()` is still true.
bool NewLineUpView::enterMode(Mode mode) {
    if (m_isaction || m_isBtn != Mode::Overview) return false;
    m_isaction = true;
    m_isBtn = mode;
    m_drag.finish();
    return true;
}

// Runs in three steps: the buttons and the unused side leave while the ribbon folds, then the back
// button and the list come in, then `settle` ends the change. The list is captured by reference
// across the delay, so it must be a member of this view and not a temporary.
void NewLineUpView::moveIn(const widgets::Slider& leaving, gui::Tag ribbon, gui::Tag label,
                           const widgets::Slider& list) {
    m_adjustHeroes.slideOut();
    m_adjustCards.slideOut();
    leaving.slideOut();
    widgets::fold(*get(ribbon), *get(label));
    run(act::after(widgets::kFoldTime, [this, &list] {
        m_back.slideIn();
        list.slideIn();
        run(act::after(kSlideTime, [this] { settle(); }));
    }));
}

void NewLineUpView::backBtn() {
    if (m_isaction || m_isBtn == Mode::Overview) return;
    m_isaction = true;
    // Remembered because the mode is overwritten on the next line, yet the later steps must know
    // which list leaves and which side returns.
    const bool wasHeroes = m_isBtn == Mode::Heroes;
    m_isBtn = Mode::Overview;
    m_drag.finish();
    setCardTouchEnabled();
    get(kCountCaption)->setVisible(false);
    m_back.slideOut();
    (wasHeroes ? m_heroListBox : m_cardListBox).slideOut();
    // The way in, reversed: the list goes first, then the side and the buttons return, and the
    // ribbon unfolds last. Mode changes stay blocked until that is over.
    run(act::after(kSlideTime, [this, wasHeroes] {
        m_adjustHeroes.slideIn();
        m_adjustCards.slideIn();
        (wasHeroes ? m_cardSide : m_heroSide).slideIn();
        widgets::unfold(*get(wasHeroes ? kCardRibbon : kHeroRibbon), *get(wasHeroes ? kCardLabel : kHeroLabel));
        // No guide comes back through here: only the two modes' arrivals let a waiting one go on.
        run(act::after(widgets::kFoldTime, [this] { m_isaction = false; }));
    }));
}

void NewLineUpView::settle() {
    // Cleared before the guide is told, because the guide's lookups find nothing while an
    // animation is marked as running.
    m_isaction = false;
    m_context.guide.screenReady();
}

// Affects these two buttons only; cards and rows keep the state given by `setCardTouchEnabled`.
void NewLineUpView::disableTouch() {
    get(tag::kClose)->setTouchable(false);
    get(kBack)->setTouchable(false);
}

void NewLineUpView::enableTouch() {
    get(tag::kClose)->setTouchable(true);
    get(kBack)->setTouchable(true);
}

} // namespace formation
