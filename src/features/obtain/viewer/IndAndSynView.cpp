/*
 * Draws the viewer from the trail that Obtain keeps and hands taps back to Obtain, which alone
 * changes that trail. showTrail rebuilds the crumbs and ends in flush, which redraws the content
 * for the last target only. flush settles on a recipe, a list of stages, a note or the no-source
 * label, and names the bottom button to match; downBtn later reads that name to choose between
 * composing and going back. Since nothing of the trail or of the held counts is stored here, a
 * change in either shows only after a new drawing.
 */
#include "features/obtain/viewer/IndAndSynView.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/obtain/Obtain.h"
#include "features/obtain/viewer/IndAndSynTags.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/ObtainNotes.h"
#include "tables/SkillCard.h"
#include "tables/StageDrops.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/rows/GoodsRows.h"

namespace obtain {
namespace {

constexpr int kCompose = 1;
constexpr int kBack = 0;
constexpr int kComposeText = 5000058;
constexpr int kDropText = 2000301;
constexpr int kBackText = 6003058;
constexpr float kCrumbStep = 90;
/// The trail leaves room for the count held beside it up to this many things.
constexpr float kRowHeight = 70;
constexpr gui::Size kListSize{380, 270};
constexpr gui::Size kRecipeSize{440, 270};
constexpr float kMaterialScale = 0.9f;
// Crumbs stand 90 apart, so at 88 wide neighbours do not overlap. Materials are scaled to about
// 79, which fits the tightest spacing of 90.
constexpr gui::Size kIconSize{88, 88};
constexpr engine::Color kShort{255, 0, 0};
constexpr engine::Color kStageKind{0, 128, 0};
constexpr engine::TextStyle kCountStyle{
    .size = 24, .color = {250, 250, 250}, .outline = 1, .outlineColor = {42, 42, 42}};
constexpr engine::TextStyle kNoteStyle{.size = 24, .color = {250, 240, 220}};
constexpr auto kMarkerPicture = "newSource/newSource/synthesis/synImg0.png";
/// By the number of materials: sockets for them and for what they make, joined.
constexpr auto kBoardPicture = "newSource/newSource/synthesis/synImg{}.png";
// A larger recipe gets no board, and spacingOf has no step for it either, so this limit, the
// pictures and the spacings have to grow together.
constexpr std::size_t kLargestRecipe = 4;

/// The spacing of the materials in one row, by their number.
float spacingOf(std::size_t count) {
    switch (count) {
        case 4: return 90;
        case 3: return 135;
        case 2: return 210;
        default: return 0;
    }
}

// The recipe points into the table row and is not a copy. It is null for heroes and for a target
// that was not found, so test it before use.
struct Template {
    bool exists = false;
    std::string name;
    const std::vector<tables::Award>* recipe = nullptr;
};

// An ARMING id is sought among the equipment first and then among the skill cards, so equipment
// wins should both know the id. Types without a case come back with exists false and an empty
// name.
Template lookUp(const tables::Tables& tables, const Obtain::Target& target) {
    switch (target.type) {
        case proto::award::ARMING:
            if (const auto* piece = tables.getArmingDataByKey(target.id)) return {true, piece->name, &piece->synthesis};
            if (const auto* card = tables.getSkillCardDataByKey(target.id)) return {true, card->name, &card->synthesis};
            return {};
        case proto::award::ITEM:
            if (const auto* item = tables.getItemDataByKey(target.id)) return {true, item->name, &item->synthesis};
            return {};
        case proto::award::GENERAL:
            if (const auto* hero = tables.getGeneralDataByKey(target.id)) return {true, hero->name, nullptr};
            return {};
        default: return {};
    }
}

} // namespace

IndAndSynView::IndAndSynView(engine::Engine& engine, Obtain& obtain) : Popup(engine, tag::kLayout), m_obtain(obtain) {
    get(tag::kClose)->onClick([this] { m_obtain.closeView(); });
    core::backTaps(*this, {get(tag::kClose)});
    get(tag::kBottom)->onClick([this] { downBtn(); });
    const auto marker = engine.make<gui::Image>();
    marker->setImage(kMarkerPicture);
    marker->setTag(tag::kMarker.value);
    get(tag::kMarkerHolder)->addChild(marker);
    // Comes last because the flush inside it moves and shows the marker, which has to be in the
    // tree by then.
    showTrail();
}

void IndAndSynView::showTrail() {
    core::Context& context = m_obtain.context;
    const auto trail = get(tag::kTrail);
    trail->removeAllChildren();
    int place = 0;
    for (const Obtain::Target& target : m_obtain.showlist()) {
        // Counted before a crumb can be skipped, so the place stays the target's position in the
        // trail from 1. A target without an icon leaves a gap, and the later crumbs still hand
        // backTo the right number.
        ++place;
        const auto crumb = widgets::getTipsIconCard(context, {target.type, target.id, 0}, false, true);
        if (!crumb) continue;
        // flush looks up the top crumb by this tag, using the length of the trail; when that crumb
        // was skipped it finds none and hides the marker.
        crumb->setTag(place);
        // The third target stands at 90 * (3 - 1) = 180.
        crumb->setPosition(kCrumbStep * (place - 1), 0);
        crumb->setSize(kIconSize);
        crumb->setTouchable(true);
        crumb->onClick([this, place] { m_obtain.backTo(place); });
        trail->addChild(crumb);
    }
    flush();
}

void IndAndSynView::flush() {
    core::Context& context = m_obtain.context;
    const auto bottom = get<gui::Button>(tag::kBottom);
    // Undoes what flushSyn did for a recipe short of materials; otherwise the button would stay
    // dark for the next target, even when it only goes back.
    bottom->setEnabled(true);
    bottom->setBright(true);
    get(tag::kNoSource)->setVisible(false);
    get(tag::kContent)->removeAllChildren();
    // For an empty trail the max below gives position 0 instead of -90. Crumbs are tagged from 1,
    // so none answers to 0 and the marker is hidden.
    const auto& list = m_obtain.showlist();
    // Over the top crumb.
    get(tag::kMarker)->setPosition(kCrumbStep * (std::max<int>(1, std::ssize(list)) - 1), 0);
    get(tag::kMarker)->setVisible(bool(get(tag::kTrail)->childByTag(static_cast<int>(list.size()))));
    // Has to return before list.back(), which is undefined on an empty vector.
    if (list.empty()) {
        setTextOf(tag::kTitle, "");
        get(tag::kNoSource)->setVisible(true);
        return setBottom(kBack, context.texts.getbyKey(kBackText));
    }
    const Obtain::Target& top = list.back();
    const Template found = lookUp(context.tables, top);
    // A recipe comes before drops: a thing that can be composed does not list its own stages, but
    // tapping a material pushes that material as the next target.
    if (found.exists && top.type != proto::award::GENERAL && found.recipe && !found.recipe->empty()) {
        setTextOf(tag::kTitle, found.name + " " + context.texts.getbyKey(kComposeText));
        setBottom(kCompose, context.texts.getbyKey(kComposeText));
        return flushSyn(*found.recipe, top.id, top.type);
    }
    // Heroes get this far too, as do things whose recipe is empty.
    if (const std::vector<int> stages = m_obtain.stagesDropping(top); !stages.empty()) {
        setTextOf(tag::kTitle, found.name + " " + context.texts.getbyKey(kDropText));
        setBottom(kBack, context.texts.getbyKey(kBackText));
        return flushStages(stages);
    }
    if (const std::string* note = context.tables.indexInfoConfig().find(top.type, top.id)) {
        setTextOf(tag::kTitle, found.name + " " + context.texts.getbyKey(kDropText));
        setBottom(kBack, context.texts.getbyKey(kBackText));
        return flushNote(*note);
    }
    // Nothing is known of it; a target without a template has no name either.
    setTextOf(tag::kTitle, found.name);
    get(tag::kNoSource)->setVisible(true);
    setBottom(kBack, context.texts.getbyKey(kBackText));
}

// Lays out the target above a row of its materials. It can only darken the bottom button, and
// relies on flush having lit it beforehand.
void IndAndSynView::flushSyn(const std::vector<tables::Award>& materials, int targetId, tables::AwardType targetType) {
    core::Context& context = m_obtain.context;
    const auto panel = context.engine.make<gui::Widget>();
    panel->setTag(tag::kRecipe.value);
    panel->setSize(kRecipeSize);
    if (materials.size() >= 1 && materials.size() <= kLargestRecipe) {
        const auto board = context.engine.make<gui::Image>(fmt::format(kBoardPicture, materials.size()));
        board->setAnchor({0.5f, 0.5f});
        board->setPosition(kRecipeSize.width / 2, kRecipeSize.height / 2);
        // Keeps the board behind the icons and counts, which are added to the same panel.
        board->setZ(-1);
        panel->addChild(board);
    }
    if (const auto icon = widgets::getTipsIconCard(context, {targetType, targetId, 0}, false, true)) {
        icon->setTag(tag::kRecipeTarget.value);
        icon->setPosition(kRecipeSize.width / 2, kRecipeSize.height - 64);
        panel->addChild(icon);
    }
    const float spacing = spacingOf(materials.size());
    // Centres the row on the panel's middle at 220. Three materials 135 apart start at 220 - 135 *
    // 2 / 2 = 85 and go on to 220 and 355; a single one has spacing 0 and stands at 220.
    const float first = kRecipeSize.width / 2 - spacing * (static_cast<float>(materials.size()) - 1) / 2;
    bool enough = true;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const tables::Award& material = materials[i];
        const std::int64_t held = m_obtain.player.getByTypeAndKey(material.type, material.subValue);
        const gui::Vec2 at{first + spacing * static_cast<float>(i), 96};
        if (const auto icon = widgets::getTipsIconCard(context, {material.type, material.subValue, 0}, false, true)) {
            icon->setName(fmt::format("material{}", i + 1));
            icon->setScale(kMaterialScale);
            icon->setPosition(at);
            icon->setSize(kIconSize);
            icon->setTouchable(true);
            // The material is captured by value, so the click does not depend on the recipe that
            // the loop refers to.
            icon->onClick([this, material] { m_obtain.pushData(material.subValue, material.type); });
            panel->addChild(icon);
        }
        // Reads as held over needed, such as 3/5, which is short and turns red. The count is drawn
        // even when the material has no icon.
        const auto count = context.engine.make<gui::Label>(fmt::format("{}/{}", held, material.value), kCountStyle);
        count->setName(fmt::format("count{}", i + 1));
        count->setPosition(at.x, at.y - 58);
        if (held < material.value) {
            count->setColor(kShort);
            enough = false;
        }
        panel->addChild(count);
    }
    // One short material is enough to block composing. A disabled button keeps downBtn from
    // reaching sendCompound until the next flush.
    if (!enough) {
        const auto bottom = get<gui::Button>(tag::kBottom);
        bottom->setBright(false);
        bottom->setEnabled(false);
    }
    panel->setPosition(-kRecipeSize.width / 2, -kRecipeSize.height / 2);
    get(tag::kContent)->addChild(panel);
}

void IndAndSynView::flushStages(const std::vector<int>& stages) {
    core::Context& context = m_obtain.context;
    const auto list = context.engine.make<gui::ScrollView>(kListSize);
    list->setTag(tag::kSources.value);
    // Never lower than the visible area, so a short list still begins at its top edge. Three
    // stages need 210 and get 270, with the first row centred at 235; five get 350, with rows from
    // 315 down to 35.
    const float height = std::max(kListSize.height, kRowHeight * static_cast<float>(stages.size()));
    list->setContentSize({kListSize.width, height});
    const int level = m_obtain.player.member.grade;
    const int progress = m_obtain.player.pveInfo.maxPveId;
    float y = height - kRowHeight / 2;
    for (const int stage : stages) {
        const tables::Stage* row = context.tables.pveLevelInfo().find(stage);
        // A stage missing from the table is still listed, under its number, but stays shut because
        // open needs the row.
        const std::string name = row ? row->name : std::to_string(stage);
        const auto item = widgets::createItem9(context, name, "普通", kStageKind);
        // Both the grade and the progress must suffice. With maxPveId at 12, stage 13 is shut
        // whatever the player's grade; the comparison takes stage ids to rise in the order of
        // progress.
        const bool open = row && level >= row->grade && progress >= stage;
        widgets::refreshItem9(*item, name, open);
        item->setTag(stage);
        item->setPosition(kListSize.width / 2, y);
        item->setTouchable(open);
        if (open) item->onClick([this, stage] { m_obtain.gotoIndexMap(stage); });
        list->content()->addChild(item);
        y -= kRowHeight;
    }
    list->setPosition(-kListSize.width / 2, -kListSize.height / 2);
    get(tag::kContent)->addChild(list);
    list->scrollToTop();
}

void IndAndSynView::flushNote(const std::string& note) {
    const auto label = m_obtain.context.engine.make<gui::Label>(note, kNoteStyle);
    // The same tag as the stage list. The two cannot meet, since flush empties the content and
    // then draws one of them at most.
    label->setTag(tag::kSources.value);
    get(tag::kContent)->addChild(label);
}

// The name is the button's state, not just a label: downBtn compares it with kCompose, so name and
// text must be set together.
void IndAndSynView::setBottom(int name, std::string text) {
    const auto bottom = get<gui::Button>(tag::kBottom);
    bottom->setName(std::to_string(name));
    bottom->setText(std::move(text));
}

void IndAndSynView::setTouch(bool enabled) {
    // The whole panel, the trail, the materials and the stages with the buttons; a dark compose keeps its own off.
    get(tag::kPanel)->setTouchGateOpen(enabled);
}

void IndAndSynView::downBtn() {
    const bool composes = get(tag::kBottom)->name() == std::to_string(kCompose);
    // Checked before the name, so that neither composing nor popping runs without a target.
    // Further down, a trail of three pops to two, while a trail of one closes the viewer.
    if (m_obtain.showlist().empty()) return m_obtain.closeView();
    if (composes) return m_obtain.sendCompound();
    if (m_obtain.showlist().size() > 1) return m_obtain.popData();
    m_obtain.closeView();
}

} // namespace obtain
