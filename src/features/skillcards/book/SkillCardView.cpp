/*
 * Draws the skill-card book as pages of tiles and opens a card's popup when it is tapped. The
 * ordered list lives in SkillCards, and the pager asks for tiles by their place in that list. A
 * refresh therefore replaces the list first and then gives the pager its new count. Red dots are
 * worked out separately from the tiles, for the current page alone, from the player's live
 * records.
 */
#include "features/skillcards/book/SkillCardView.h"

#include "core/Context.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/book/SkillCardViewTags.h"
#include "gui/Bar.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "widgets/Cards.h"

namespace skillcards {
namespace {

namespace tag = book::tag;

constexpr int kTitleText = 5000072;
constexpr auto kTileGround = "newSource/newSource/heroBook/mofakachao.png";
constexpr auto kSparksParticle = "newSource/particle/jinDuTiaoMan_1.plist";
constexpr auto kGlowParticle = "newSource/particle/jinDuTiaoMan_4.plist";
constexpr engine::Color kNotYetGrey{128, 128, 128};
constexpr float kPanelWidth = 860;

} // namespace

SkillCardView::SkillCardView(engine::Engine& engine, SkillCards& cards) : MyPanel(engine, kPanelWidth), m_cards(cards) {
    // The pages are cleared when the view hides, and initData tests for built pages, so a refresh
    // that arrives while the view is hidden does nothing.
    addView({.view = tag::kLayout,
             .title = cards.context.texts.getbyKey(kTitleText),
             .initFun = [this](gui::Widget& view) { initPatchFun(view); },
             .hideFun = [this](gui::Widget&) { m_pages.clear(); }});
    setTabPosition();
    setFocusIndex(1);
}

void SkillCardView::entered() {
    MyPanel::entered();
    keep(m_cards.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
}

void SkillCardView::initPatchFun(gui::Widget& view) {
    view.setTextOf(tag::kTitle, m_cards.context.texts.getbyKey(kTitleText));
    // The first callback turns a place into an entry id and its tile, the id being what tile() and
    // card() search by. The second sets the red dots. The pages must be built before initData
    // runs, which otherwise returns at once.
    m_pages.build(
        *view.get(tag::kPageArea),
        [this](int place) {
            const auto& entry = m_cards.heroBookInfoList.at(place);
            return std::pair{entry.id, createSkillPatchItem(entry)};
        },
        [this] { updateRedSpot(); });
    initData();
}

// The list is replaced before the count is set, because the tile callback reads it with at(),
// which throws for a place past the end. The guide is told last, when its targets can be looked
// up.
void SkillCardView::initData() {
    if (!m_pages.isBuilt()) return;
    m_cards.heroBookInfoList = player::skillCardBookInfoList(m_cards.player);
    m_pages.setCount(static_cast<int>(m_cards.heroBookInfoList.size()));
    m_cards.context.guide.screenReady();
}

void SkillCardView::showPage(int page) {
    m_pages.showPage(page);
}

gui::Ref<gui::Widget> SkillCardView::createSkillPatchItem(const player::SkillCardBookInfo& entry) {
    core::Context& context = m_cards.context;
    const auto tile = gui::load(engine(), tag::kTileLayout);
    tile->children().front().as<gui::Image>()->setImage(kTileGround);

    const player::CardFragments fragments = player::cardFragments(entry.patch, entry.patchMax, entry.star);
    tile->setTextOf(tag::kTileFragments, fragments.text);
    const auto bar = tile->get<gui::Bar>(tag::kTileFragmentBar);
    bar->setPercent(static_cast<float>(fragments.percent));
    // Without the test for a positive need, an entry at 0 of 0 would count as full and sparkle. 30
    // of 30 is full, 29 of 30 is not.
    const bool isFull = entry.patchMax > 0 && entry.patch >= entry.patchMax;
    widgets::setBarParticles(*bar, tag::kTileSparks, kSparksParticle, isFull);
    const player::PlayerSkillCard record = player::asRecord(entry);
    widgets::setBarParticles(*bar, tag::kTileGlow, kGlowParticle,
                             entry.isHeld && player::isReadyToGrow(m_cards.player, record));

    // A held card shows its own grade and star; a missing one has neither, so its face comes from
    // the template alone.
    const auto card =
        entry.isHeld ? widgets::createCardTemplate(
                           context, widgets::faceOfSkillCard(context.tables, entry.tempId, entry.grade, entry.star))
                     : widgets::createCardTemplate(context, widgets::faceOfSkillCard(context.tables, entry.tempId));
    if (!entry.isPlayData) card->get(widgets::card::kFrame)->setTint(kNotYetGrey);
    // The name stands under the card, on the tile.
    card->setTextOf(widgets::card::kName, "");
    card->get(widgets::card::kRibbon)->setVisible(false);
    if (!entry.isComposed()) card->get(widgets::card::kBase)->setVisible(false);
    // card() finds this widget by the entry id written as its name, so the two must keep the same
    // form.
    card->setName(std::to_string(entry.id));
    card->setTag(entry.tempId);
    card->setTouchable(true);
    // The id is copied into the handler because entry refers into a list that the next refresh
    // replaces.
    card->onClick([this, id = entry.id] { compose(id); });
    tile->get(tag::kTileCard)->addChild(card);
    tile->setTextOf(tag::kTileName, entry.name);
    tile->get(tag::kTileInCase)->setVisible(entry.isInCase);
    return tile;
}

void SkillCardView::compose(player::Id id) {
    m_cards.openPopup(id);
}

// An entry without a record gets an unlit dot rather than being skipped, so every tile of the page
// is set on each call. The dot stands for a possible grade-up or compose, a different test from
// the one behind the glow on the fragment bar.
void SkillCardView::updateRedSpot() {
    const player::Player& player = m_cards.player;
    for (const auto& [id, tile] : m_pages.tiles()) {
        const auto record = player.cards.skillCards().find(id);
        const bool isLit =
            record && (player::canRaiseGrade(player, *record) || player::canComposeCard(player, *record));
        widgets::setBookDot(*tile->get(tag::kTileCard)->get(widgets::card::kFrame), isLit);
    }
}

gui::Ref<gui::Widget> SkillCardView::tile(player::Id id) const {
    return m_pages.tile(id);
}

// A card off the current page has no tile, so the answer is empty until its page is shown.
gui::Ref<gui::Widget> SkillCardView::card(player::Id id) const {
    const auto found = tile(id);
    return found ? found->get(tag::kTileCard)->find(std::to_string(id)) : nullptr;
}

int SkillCardView::currentPage() const {
    return m_pages.currentPage();
}

} // namespace skillcards
