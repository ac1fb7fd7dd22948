/*
 * Shows the heroes as pages of tiles and sends a click on one to its detail or its summon popup.
 * initHeroBook() rebuilds the list in Heroes and sets the page count, and m_pages asks for tiles
 * by their place in that list. createHeroBookItem() sets what stays fixed on a tile, while
 * refreshTile() sets the hints, the dot and the fragment bar, which change as the player gains
 * things. Each time the pages are ready or refreshed, the guide is told through screenReady().
 */
#include "features/heroes/book/HeroPageView.h"

#include <algorithm>

#include "core/Context.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/book/HeroBookTags.h"
#include "gui/Bar.h"
#include "gui/Layout.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"

namespace heroes {
namespace {

namespace tag = book::tag;

constexpr int kTitleText = 6000455;
constexpr float kPanelWidth = 860;
constexpr auto kBookLayout = "newSource/heroBookItem.json";
constexpr auto kGlowParticle = "newSource/particle/jinDuTiaoMan_4.plist";
constexpr engine::Color kNotYetGrey{128, 128, 128};

} // namespace

HeroPageView::HeroPageView(engine::Engine& engine, Heroes& heroes) : MyPanel(engine, kPanelWidth), m_heroes(heroes) {
    addView({.view = "newSource/heroPageViewBook.json",
             .title = heroes.context.texts.getbyKey(kTitleText),
             .initFun = [this](gui::Widget& view) { initHeroBook(view); },
             .hideFun = [this](gui::Widget&) { m_pages.clear(); }});
    setTabPosition();
    setFocusIndex(1);
}

void HeroPageView::entered() {
    MyPanel::entered();
    // Lets the guide shut and open this panel's touches while the book is on stage.
    keep(m_heroes.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
}

void HeroPageView::initHeroBook(gui::Widget& view) {
    m_pages.build(
        *view.get(tag::kPageArea),
        [this](int place) {
            const auto& entry = m_heroes.heroBookInfoList.at(place);
            return std::pair{entry.id, createHeroBookItem(entry)};
        },
        [this] { updateRedSpot(); });
    // The list must be filled before setCount(): the tile callback above reads it by place with
    // at(), which throws for a place beyond the end.
    m_heroes.heroBookInfoList = player::heroBookInfoList(m_heroes.player);
    m_pages.setCount(static_cast<int>(m_heroes.heroBookInfoList.size()));
    m_heroes.context.guide.screenReady();
}

gui::Ref<gui::Widget> HeroPageView::createHeroBookItem(const player::HeroBookInfo& entry) {
    core::Context& context = m_heroes.context;
    const auto tile = gui::load(engine(), kBookLayout);
    const auto card = widgets::createCardTemplate(
        context, widgets::CardFace{.pic = entry.headPic,
                                   .soldierType = entry.soldierType,
                                   .starType = entry.initStar,
                                   .grade = entry.grade,
                                   .quality = context.tables.getGeneralUpQuarityDataInfoColorId(entry.soldiersGrade)});
    // The hero's id as text is the card's name, and card() finds the card by exactly this string,
    // so the two must change together.
    card->setName(std::to_string(entry.id));
    card->setTag(entry.tempId);
    if (!entry.isPlayData) card->get(widgets::card::kFrame)->setTint(kNotYetGrey);
    // A hero not summoned yet has no level to show, so the plate and the base are hidden.
    if (!entry.isSummoned()) {
        card->get(widgets::card::kBase)->setVisible(false);
        card->get(widgets::card::kLevelPlate)->setVisible(false);
    }
    card->setTouchable(true);
    // The id is copied into the handler; a reference to the entry would dangle once the list is
    // rebuilt.
    card->onClick([this, id = entry.id] { isShowHero(id); });
    tile->get(tag::kTileCard)->addChild(card);
    tile->setTextOf(tag::kTileName, entry.name);
    tile->get(tag::kTileInFormation)->setVisible(entry.inFormation);
    return tile;
}

void HeroPageView::isShowHero(player::Id id) {
    const auto hero = m_heroes.player.cards.heroes().find(id);
    // A record alone is not enough: with star 0 the hero still has to be summoned, so the click
    // goes to the summon popup, as it does without a record.
    if (hero && hero->star != 0) return m_heroes.openDetail(id);
    m_heroes.openSummon(id);
}

void HeroPageView::updatePage() {
    m_pages.updatePage();
    m_heroes.context.guide.screenReady();
}

void HeroPageView::updateRedSpot() {
    // Only tiles that m_pages currently holds are visited. A tile whose id is no longer in the
    // list is skipped.
    for (const auto& [id, tile] : m_pages.tiles()) {
        if (const auto* entry = entryOf(id)) refreshTile(*tile, *entry);
    }
}

void HeroPageView::refreshTile(gui::Widget& tile, const player::HeroBookInfo& entry) {
    const player::Player& player = m_heroes.player;
    // Without a record the entry's id is a template id, which must not be looked up among the
    // player's heroes.
    const auto hero = entry.hasRecord ? player.cards.heroes().find(entry.id) : nullptr;
    // Read from the live record, so the hints follow the player's cards and not the entry. It also
    // guards the uses of *hero here and for the dot.
    const bool isSummoned = hero && hero->star != 0;
    tile.get(tag::kTileGearHint)->setVisible(isSummoned && player::canImproveGear(player, *hero));

    const auto frame = tile.get(tag::kTileCard)->get(widgets::card::kFrame);
    const bool isDotLit = isSummoned && player::canRaiseSkillOrTier(player, *hero);
    widgets::setBookDot(*frame, isDotLit);

    const player::FragmentProgress progress = player::fragmentProgress(entry);
    tile.setTextOf(tag::kTileFragments, progress.text);
    const auto bar = tile.get<gui::Bar>(tag::kTileFragmentBar);
    bar->setPercent(static_cast<float>(progress.percent));
    // The glow asks only for a record, not for a summoned hero, so a hero at star 0 can have it
    // too.
    widgets::setBarParticles(*bar, tag::kTileGlow, kGlowParticle, hero && player::isReadyToGrow(player, *hero));
}

void HeroPageView::getHeroIdPage(player::Id id) {
    const auto& list = m_heroes.heroBookInfoList;
    const auto found = std::ranges::find(list, id, &player::HeroBookInfo::id);
    // An unknown hero, or a book whose pages are not built, returns without screenReady(), so the
    // guide hears nothing of a turn that did not happen.
    if (found == list.end() || !m_pages.isBuilt()) return;
    m_pages.showPage(widgets::BookPages::pageOfPlace(static_cast<int>(found - list.begin())));
    m_heroes.context.guide.screenReady();
}

gui::Ref<gui::Widget> HeroPageView::tile(player::Id id) const {
    return m_pages.tile(id);
}

gui::Ref<gui::Widget> HeroPageView::card(player::Id id) const {
    const auto found = tile(id);
    // Empty when the hero's tile is not among those built, so a guide has to turn to the page
    // first with getHeroIdPage().
    return found ? found->get(tag::kTileCard)->find(std::to_string(id)) : nullptr;
}

int HeroPageView::currentPage() const {
    return m_pages.currentPage();
}

const player::HeroBookInfo* HeroPageView::entryOf(player::Id id) const {
    const auto& list = m_heroes.heroBookInfoList;
    const auto found = std::ranges::find(list, id, &player::HeroBookInfo::id);
    // The pointer leads into the shared vector and holds only until the list is rebuilt, so use it
    // at once and do not store it.
    return found == list.end() ? nullptr : &*found;
}

} // namespace heroes
