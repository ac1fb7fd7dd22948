#include "features/skillcards/book/SkillCardView.h"

#include <algorithm>

#include "core/Context.h"
#include "engine/particles/Particles.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/book/SkillCardViewTags.h"
#include "gui/Bar.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"
#include "widgets/MyPageWidget.h"

namespace skillcards {
namespace {

namespace tag = book::tag;

constexpr int kTitleText = 5000072;
constexpr auto kTileGround = "newSource/newSource/heroBook/mofakachao.png";
constexpr auto kSparksParticle = "newSource/particle/jinDuTiaoMan_1.plist";
constexpr auto kGlowParticle = "newSource/particle/jinDuTiaoMan_4.plist";
constexpr gui::Size kPageSize{760, 475};
constexpr gui::Size kCellSize{190, 234};
constexpr int kColumns = 4;
constexpr float kCardScale = 0.45f;
constexpr float kArrowScale = 0.8f;
constexpr engine::Color kNotYetGrey{128, 128, 128};
constexpr engine::Color kNameColor{0x36, 0x2e, 0x2b};

gui::Vec2 cellPosition(int index) {
    const int column = index % kColumns, row = index / kColumns;
    return {(column - (kColumns - 1) / 2.f) * kCellSize.width, (0.5f - row) * kCellSize.height};
}

void attachParticles(gui::Widget& bar, gui::Tag tag, const char* path, bool wanted) {
    const auto existing = bar.childByTag(tag);
    if (wanted && !existing) {
        const auto particles = bar.add<engine::Particles>(path);
        particles->setTag(tag);
        particles->setPosition(bar.size().width / 2, bar.size().height / 2);
    } else if (!wanted && existing) {
        existing->removeFromParent();
    }
}

} // namespace

SkillCardView::SkillCardView(engine::Engine& engine, SkillCards& cards) : MyPanel(engine), m_cards(cards) {
    addView({.view = tag::kLayout,
             .title = cards.context.texts.getbyKey(kTitleText),
             .initFun = [this](gui::Widget& view) { initPatchFun(view); },
             .hideFun = [this](gui::Widget&) { hidePatchFun(); }});
    setTabPosition();
    setFocusIndex(1);
}

void SkillCardView::entered() {
    MyPanel::entered();
    keep(m_cards.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
}

void SkillCardView::initPatchFun(gui::Widget& view) {
    view.setTextOf(tag::kTitle, m_cards.context.texts.getbyKey(kTitleText));
    m_pagewidget = view.get(tag::kPageArea)->add<widgets::MyPageWidget>(kPageSize);
    for (const auto& arrow : {m_pagewidget->controls().leftBtn(), m_pagewidget->controls().rightBtn()})
        arrow->setScale(kArrowScale);
    m_skillRoot = m_pagewidget->add<gui::Widget>();
    m_pagewidget->setinitFun([this](int page) { initPage(page); });
    initData();
}

void SkillCardView::hidePatchFun() {
    m_skillRoot = nullptr;
    m_pagewidget = nullptr;
    itemdata.clear();
}

void SkillCardView::initData() {
    if (!m_pagewidget) return;
    auto& list = m_cards.heroBookInfoList;
    list = player::skillCardBookInfoList(m_cards.player);
    const int last = std::max(1, player::cardPageCount(std::ssize(list)));
    m_pagewidget->setRange(1, last);
    const int page = m_pagewidget->index();
    if (page < 1) {
        m_pagewidget->showPage(1);
    } else if (page > last) {
        m_pagewidget->showPage(last);
    } else {
        m_pagewidget->updatePage();
    }
    m_cards.context.guide.screenReady();
}

void SkillCardView::showPage(int page) {
    if (m_pagewidget) m_pagewidget->showPage(page);
}

void SkillCardView::initPage(int page) {
    if (!m_skillRoot) return;
    itemdata.clear();
    m_skillRoot->removeAllChildren();
    const auto& list = m_cards.heroBookInfoList;
    const int first = (page - 1) * player::kCardsPerPage;
    for (int index = first; index < std::min<int>(first + player::kCardsPerPage, std::ssize(list)); ++index) {
        const auto tile = createSkillPatchItem(list[index]);
        tile->setPosition(cellPosition(index - first));
        m_skillRoot->addChild(tile);
        itemdata[list[index].id] = tile;
    }
    updateRedSpot();
}

gui::Ref<gui::Widget> SkillCardView::createSkillPatchItem(const player::SkillCardBookInfo& entry) {
    core::Context& context = m_cards.context;
    const auto tile = gui::load(engine(), tag::kTileLayout);
    tile->children().front().as<gui::Image>()->setImage(kTileGround);
    tile->setTextOf(tag::kTileName, entry.name);
    tile->get<gui::Label>(tag::kTileName)->setColor(kNameColor);

    const player::CardFragments fragments = player::cardFragments(entry.patch, entry.patchMax, entry.star);
    tile->setTextOf(tag::kTileFragments, fragments.text);
    const auto bar = tile->get<gui::Bar>(tag::kTileFragmentBar);
    bar->setPercent(static_cast<float>(fragments.percent));
    const bool isFull = entry.patchMax > 0 && entry.patch >= entry.patchMax;
    attachParticles(*bar, tag::kTileSparks, kSparksParticle, isFull);
    const player::PlayerSkillCard record = player::asRecord(entry);
    attachParticles(*bar, tag::kTileGlow, kGlowParticle, entry.isHeld && player::isReadyToGrow(m_cards.player, record));

    const auto card =
        entry.isHeld ? widgets::createCardTemplate(
                           context, widgets::faceOfSkillCard(context.tables, entry.tempId, entry.grade, entry.star))
                     : widgets::createCardTemplate(context, widgets::faceOfSkillCard(context.tables, entry.tempId));
    if (!entry.isPlayData) card->get(widgets::card::kFrame)->setTint(kNotYetGrey);
    if (!entry.isComposed()) card->get(widgets::card::kBase)->setVisible(false);
    card->setScale(kCardScale);
    card->setName(std::to_string(entry.id));
    card->setTag(entry.tempId);
    card->setTouchable(true);
    card->onClick([this, id = entry.id] { compose(id); });
    tile->get(tag::kTileCard)->addChild(card);
    tile->get(tag::kTileInCase)->setVisible(entry.isInCase);
    return tile;
}

void SkillCardView::compose(player::Id id) {
    m_cards.context.sound.playClick();
    m_cards.openPopup(id);
}

void SkillCardView::updateRedSpot() {
    const player::Player& player = m_cards.player;
    for (const auto& [id, tile] : itemdata) {
        const auto record = player.cards.skillCards().find(id);
        const auto frame = tile->get(tag::kTileCard)->get(widgets::card::kFrame);
        const bool isLit =
            record && (player::canRaiseGrade(player, *record) || player::canComposeCard(player, *record));
        if (!isLit && !frame->find(widgets::kRedSpot)) continue;
        const auto dot = widgets::createRedSpot(*frame);
        dot->setScale(2);
        dot->setPosition(frame->size().width / 2 - 24, frame->size().height / 2 - 24);
        dot->setVisible(isLit);
    }
}

gui::Ref<gui::Widget> SkillCardView::tile(player::Id id) const {
    const auto found = itemdata.find(id);
    return found == itemdata.end() ? nullptr : found->second;
}

gui::Ref<gui::Widget> SkillCardView::card(player::Id id) const {
    const auto found = tile(id);
    return found ? found->get(tag::kTileCard)->find(std::to_string(id)) : nullptr;
}

int SkillCardView::currentPage() const {
    return m_pagewidget ? m_pagewidget->index() : 0;
}

} // namespace skillcards
