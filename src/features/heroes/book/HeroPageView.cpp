#include "features/heroes/book/HeroPageView.h"

#include <algorithm>

#include "core/Context.h"
#include "engine/particles/Particles.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/book/HeroBookTags.h"
#include "gui/Bar.h"
#include "gui/Layout.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"
#include "widgets/MyPageWidget.h"

namespace heroes {
namespace {

namespace tag = book::tag;

constexpr int kTitleText = 6000455;
constexpr auto kBookLayout = "newSource/heroBookItem.json";
constexpr auto kGlowParticle = "newSource/particle/jinDuTiaoMan_4.plist";
constexpr gui::Size kPageSize{760, 475};
constexpr gui::Size kCellSize{190, 234};
constexpr int kColumns = 4;
constexpr float kCardScale = 0.45f;
constexpr float kArrowScale = 0.8f;
constexpr engine::Color kNotYetGrey{128, 128, 128};

gui::Vec2 cellPosition(int index) {
    const int column = index % kColumns, row = index / kColumns;
    return {(column - (kColumns - 1) / 2.f) * kCellSize.width, (0.5f - row) * kCellSize.height};
}

} // namespace

HeroPageView::HeroPageView(engine::Engine& engine, Heroes& heroes) : MyPanel(engine), m_heroes(heroes) {
    addView({.view = "newSource/heroPageViewBook.json",
             .title = heroes.context.texts.getbyKey(kTitleText),
             .initFun = [this](gui::Widget& view) { initHeroBook(view); },
             .hideFun = [this](gui::Widget&) { hideHeroBook(); }});
    setTabPosition();
    setFocusIndex(1);
}

void HeroPageView::entered() {
    MyPanel::entered();
    keep(m_heroes.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
}

void HeroPageView::initHeroBook(gui::Widget& view) {
    m_pagewidget = view.get(tag::kPageArea)->add<widgets::MyPageWidget>(kPageSize);
    for (const auto& arrow : {m_pagewidget->controls().leftBtn(), m_pagewidget->controls().rightBtn()})
        arrow->setScale(kArrowScale);
    m_heroRoot = m_pagewidget->add<gui::Widget>();
    m_heroes.heroBookInfoList = player::heroBookInfoList(m_heroes.player);
    m_pagewidget->setinitFun([this](int page) { initPage(page); });
    m_pagewidget->setRange(1, std::max(1, player::pageCount(std::ssize(m_heroes.heroBookInfoList))));
    if (!m_heroes.heroBookInfoList.empty()) m_pagewidget->showPage(1);
    m_heroes.context.guide.screenReady();
}

void HeroPageView::hideHeroBook() {
    m_heroRoot = nullptr;
    m_pagewidget = nullptr;
    itemdata.clear();
}

void HeroPageView::initPage(int page) {
    if (!m_heroRoot) return;
    itemdata.clear();
    m_heroRoot->removeAllChildren();
    const auto& list = m_heroes.heroBookInfoList;
    const int first = (page - 1) * player::kHeroesPerPage;
    for (int index = first; index < std::min<int>(first + player::kHeroesPerPage, std::ssize(list)); ++index) {
        const auto tile = createHeroBookItem(list[index]);
        tile->setPosition(cellPosition(index - first));
        m_heroRoot->addChild(tile);
        itemdata[list[index].id] = tile;
    }
    updateRedSpot();
}

gui::Ref<gui::Widget> HeroPageView::createHeroBookItem(const player::HeroBookInfo& entry) {
    core::Context& context = m_heroes.context;
    const auto tile = gui::load(engine(), kBookLayout);
    tile->setTextOf(tag::kTileName, entry.name);
    const auto card = widgets::createCardTemplate(
        context, widgets::CardFace{.pic = entry.headPic,
                                   .soldierType = entry.soldierType,
                                   .starType = entry.initStar,
                                   .grade = entry.grade,
                                   .quality = context.tables.getGeneralUpQuarityDataInfoColorId(entry.soldiersGrade)});
    card->setScale(kCardScale);
    card->setName(std::to_string(entry.id));
    card->setTag(entry.tempId);
    if (!entry.isPlayData) {
        card->get(widgets::card::kPicture)->setTint(kNotYetGrey);
        card->get(widgets::card::kFrame)->setTint(kNotYetGrey);
    }
    if (!entry.isSummoned()) {
        card->get(widgets::card::kBase)->setVisible(false);
        card->get(widgets::card::kLevelPlate)->setVisible(false);
    }
    card->setTouchable(true);
    card->onClick([this, id = entry.id] { isShowHero(id); });
    tile->get(tag::kTileCard)->addChild(card);
    tile->get(tag::kTileInFormation)->setVisible(entry.inFormation);
    return tile;
}

void HeroPageView::isShowHero(player::Id id) {
    m_heroes.context.sound.playClick();
    const auto hero = m_heroes.player.cards.heroes().find(id);
    if (hero && hero->star != 0) return m_heroes.openDetail(id);
    m_heroes.openSummon(id);
}

void HeroPageView::updatePage() {
    if (m_pagewidget) m_pagewidget->updatePage();
    m_heroes.context.guide.screenReady();
}

void HeroPageView::updateRedSpot() {
    for (const auto& [id, tile] : itemdata) {
        if (const auto* entry = entryOf(id)) refreshTile(*tile, *entry);
    }
}

void HeroPageView::refreshTile(gui::Widget& tile, const player::HeroBookInfo& entry) {
    const player::Player& player = m_heroes.player;
    const auto hero = entry.hasRecord ? player.cards.heroes().find(entry.id) : nullptr;
    const bool isSummoned = hero && hero->star != 0;
    tile.get(tag::kTileGearHint)->setVisible(isSummoned && player::canImproveGear(player, *hero));

    const auto frame = tile.get(tag::kTileCard)->get(widgets::card::kFrame);
    const bool isDotLit = isSummoned && player::canRaiseSkillOrTier(player, *hero);
    if (isDotLit || frame->find(widgets::kRedSpot)) {
        const auto dot = widgets::createRedSpot(*frame);
        dot->setScale(2);
        dot->setPosition(frame->size().width / 2 - 24, frame->size().height / 2 - 24);
        dot->setVisible(isDotLit);
    }

    const player::FragmentProgress progress = player::fragmentProgress(entry);
    tile.setTextOf(tag::kTileFragments, progress.text);
    const auto bar = tile.get<gui::Bar>(tag::kTileFragmentBar);
    bar->setPercent(static_cast<float>(progress.percent));
    const bool glows = hero && player::isReadyToGrow(player, *hero);
    const auto glow = bar->childByTag(tag::kTileGlow);
    if (glows && !glow) {
        const auto particles = bar->add<engine::Particles>(kGlowParticle);
        particles->setTag(tag::kTileGlow);
        particles->setPosition(bar->size().width / 2, bar->size().height / 2);
    } else if (!glows && glow) {
        glow->removeFromParent();
    }
}

void HeroPageView::getHeroIdPage(player::Id id) {
    const auto& list = m_heroes.heroBookInfoList;
    const auto found = std::ranges::find(list, id, &player::HeroBookInfo::id);
    if (found == list.end() || !m_pagewidget) return;
    m_pagewidget->showPage(player::pageOfPosition(static_cast<int>(found - list.begin())));
    m_heroes.context.guide.screenReady();
}

gui::Ref<gui::Widget> HeroPageView::tile(player::Id id) const {
    const auto found = itemdata.find(id);
    return found == itemdata.end() ? nullptr : found->second;
}

gui::Ref<gui::Widget> HeroPageView::card(player::Id id) const {
    const auto found = tile(id);
    return found ? found->get(tag::kTileCard)->find(std::to_string(id)) : nullptr;
}

int HeroPageView::currentPage() const {
    return m_pagewidget ? m_pagewidget->index() : 0;
}

const player::HeroBookInfo* HeroPageView::entryOf(player::Id id) const {
    const auto& list = m_heroes.heroBookInfoList;
    const auto found = std::ranges::find(list, id, &player::HeroBookInfo::id);
    return found == list.end() ? nullptr : &*found;
}

} // namespace heroes
