/*
 * Runs the popup for one equipment slot of a hero, with three panels: the worn piece, the list of
 * candidates and the piece chosen from it. The constructor fills the panels and parks them one
 * screen height below their places; entered then slides in the worn panel, or the list if the slot
 * is empty. With a piece worn, the list is built only when the player first asks for a change.
 * Buttons send requests through Equipment and leave the records alone, while the update methods
 * redraw from the records afterwards. The two list markers exist only once the list is built,
 * which m_isListBuilt guards.
 */
#include "features/equipment/worn/NewArmingView.h"

#include <algorithm>

#include "core/AttributeText.h"
#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/worn/WornEquipmentTags.h"
#include "formulas/Gear.h"
#include "gui/Gui.h"
#include "gui/Layout.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "widgets/Colors.h"
#include "widgets/GearIcon.h"

namespace equipment {
namespace {

namespace act = engine::act;
using namespace tag::worn;

constexpr int kOpenLevelText = 6003182;
constexpr auto kLevelShort = "英雄等级不足";
constexpr auto kWornMark = "newSource/newSource/publicSource/img_14.png";
constexpr auto kMarker = "newSource/newSource/commonBtn/newBtn__1/selected_normal.png";
constexpr auto kSelection = "newSource/effect/UI_daojuxuanzhong/ui_daojuxuanzhong.ExportJson";
constexpr float kSlideTime = 0.1f;
/// How far left of its place the chosen panel stands when nothing is worn: in the worn panel's.
constexpr float kWornWidth = 230;
constexpr int kColumns = 3;
constexpr float kStep = 85;
// Three columns of 85 take 255 of this width, which leaves a margin of 8.5 on either side.
constexpr float kListWidth = 272;
constexpr float kIconScale = 0.85f;
// Far outside the list: a marker with nothing to mark is parked here instead of being hidden.
constexpr engine::Vec2 kAway{-10000, -10000};
constexpr engine::Color kGreen{0, 160, 0}, kRed{220, 40, 30};

} // namespace

NewArmingView::NewArmingView(engine::Engine& engine, core::Context& context, player::Player& player,
                             Equipment& equipment, player::Id heroId, int slot)
    : Root(engine, kLayout),
      m_context(context),
      m_player(player),
      m_equipment(equipment),
      m_heroId(heroId),
      m_armingType(slot) {
    // Both layouts go into the one Root has already loaded, so that get finds the widgets of all
    // three. This has to happen before the first get of a panel.
    gui::loadInto(*layout(), kWornLayout);
    gui::loadInto(*layout(), kChosenLayout);
    // The laid-out places are noted before the panels are moved, because slide works out every
    // target from them.
    for (const gui::Tag panel : {kListPanel, kWornPanel, kChosenPanel}) m_homes[panel] = get(panel)->position();
    const float below = -context.engine.screenSize().height;
    for (const gui::Tag panel : {kListPanel, kWornPanel, kChosenPanel})
        get(panel)->setPosition(m_homes[panel].x, m_homes[panel].y + below);

    for (const gui::Tag close : {kShade, kCloseList, kCloseWorn}) get(close)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kCloseList), get(kCloseWorn), get(kShade)});
    get(kChange)->onClick([this] { changeBtnEvent(); });
    get(kTakeOff)->onClick([this] { sendSunequipEvent(); });
    get(kStrengthenWorn)->onClick([this] {
        // The worn piece is looked up at the tap, since it may have changed since the popup
        // opened.
        if (const auto worn = wornId()) m_equipment.openStrengthen(*worn);
    });
    get(kWear)->onClick([this] { sendArmingEvent(); });
    get(kStrengthenChosen)->onClick([this] {
        if (m_chooseArmingData) m_equipment.openStrengthen(*m_chooseArmingData);
    });
    // The popup is not running yet, so this fills the panels without sliding them; entered does
    // that.
    updateData();
    // An empty slot has no worn panel to start from, so the list must be ready when entered slides
    // it in.
    if (!wornId()) {
        showAllArming();
        updateIsWeared();
    }
}

void NewArmingView::entered() {
    Root::entered();
    if (wornId()) {
        slide(kWornPanel, true, 0);
    } else {
        slideListIn();
    }
    // Once the hero has left the records there is no slot to show, and the popup closes itself.
    keep(m_player.cards.changed.connect([this](auto) {
        if (!m_player.cards.heroes().find(m_heroId)) removeFromParent();
    }));
}

// Empty if the hero is unknown, the slot is missing or holds 0, or the piece has no record. A
// returned id therefore has a record at that moment, and showAllArming relies on this when it
// dereferences the lookup.
std::optional<player::Id> NewArmingView::wornId() const {
    const auto hero = m_player.cards.heroes().find(m_heroId);
    if (!hero) return std::nullopt;
    const auto found = hero->newArmings.find(m_armingType);
    if (found == hero->newArmings.end() || found->second == 0) return std::nullopt;
    if (!m_player.cards.equipment().find(found->second)) return std::nullopt;
    return found->second;
}

std::vector<player::Id> NewArmingView::listed() const {
    std::vector<player::Id> ids;
    for (const auto& [id, icon] : m_list) ids.push_back(id);
    return ids;
}

// Targets are counted from the stored home, not from the present position, so repeated slides
// never add up. Stopping the running action lets a new slide take over from one still under way.
void NewArmingView::slide(gui::Tag panel, bool in, float x) {
    const auto widget = get(panel);
    const engine::Vec2 home = m_homes[panel];
    const float below = -m_context.engine.screenSize().height;
    widget->stopAllActions();
    widget->run(act::moveTo(kSlideTime, {home.x + x, in ? home.y : home.y + below}));
}

void NewArmingView::updateData() {
    const auto worn = wornId();
    drawPanel(true, worn);
    // A chosen piece that has left the records is forgotten first, so drawPanel gets no id and
    // slides its panel out.
    if (m_chooseArmingData && !m_player.cards.equipment().find(*m_chooseArmingData)) m_chooseArmingData.reset();
    drawPanel(false, m_chooseArmingData);
}

// Fills the worn or the chosen panel and slides it in. Without a piece, or without its table row,
// the panel slides out and its old contents stay as they are.
void NewArmingView::drawPanel(bool isWorn, std::optional<player::Id> pieceId) {
    const gui::Tag panel = isWorn ? kWornPanel : kChosenPanel;
    const auto piece = pieceId ? m_player.cards.equipment().find(*pieceId) : nullptr;
    const auto* kind = piece ? m_context.tables.getArmingDataByKey(piece->templateId) : nullptr;
    if (!kind) {
        if (isRunning()) slide(panel, false, 0);
        return;
    }
    const auto hero = m_player.cards.heroes().find(m_heroId);
    // An unknown hero counts as level 0, so any opening level above that is shown in red.
    const int heroLevel = hero ? hero->grade : 0;
    const auto iconRoot = get(isWorn ? kWornIcon : kChosenIcon);
    iconRoot->removeAllChildren();
    if (const auto icon = widgets::createArmingIcon(m_context, piece->templateId, piece->grade)) {
        iconRoot->addChild(icon);
        if (isWorn) {
            const auto mark = icon->add<gui::Image>(kWornMark);
            mark->setPosition(28, 28);
            mark->setZ(3);
        }
    }
    const auto name = get<gui::Label>(isWorn ? kWornName : kChosenName);
    name->setText(kind->name);
    name->setColor(widgets::getColorForStar(kind->character));
    const auto level = get<gui::Label>(isWorn ? kWornLevel : kChosenLevel);
    level->setText(m_context.texts.getbyKey(kOpenLevelText) + std::to_string(kind->openGrade));
    // Reaching the level exactly is enough: a hero of level 20 sees a piece that opens at 20 in
    // green.
    level->setColor(kind->openGrade > heroLevel ? kRed : kGreen);
    std::string lines;
    for (const tables::Bonus& bonus :
         formulas::getUpArmingAbilities(m_context.tables, {piece->templateId, piece->grade}))
        lines += core::getPrimaryText(bonus.type) + "+" +
                 std::to_string(static_cast<long long>(bonus.flat * (1 + bonus.percent))) + "\n";
    setTextOf(isWorn ? kWornInfo : kChosenInfo, lines);
    setTextOf(isWorn ? kWornNote : kChosenNote, kind->note);
    // Before the popup is on the scene the panel is only filled.
    if (!isRunning()) return;
    if (isWorn) return slide(kWornPanel, true, 0);
    // With nothing worn the place on the left is free, and the chosen panel moves 230 to the left
    // to take it.
    slide(kChosenPanel, true, wornId() ? 0 : -kWornWidth);
}

// Makes one list cell, or nothing if the piece has no record or no icon; callers then skip it or
// keep the old cell.
gui::Ref<gui::Widget> NewArmingView::makeIcon(player::Id pieceId) {
    const auto piece = m_player.cards.equipment().find(pieceId);
    if (!piece) return {};
    const auto icon = widgets::createArmingIcon(m_context, piece->templateId, piece->grade);
    if (!icon) return {};
    // The icon's holder has no size of its own: the cell takes the taps.
    const auto cell = m_context.engine.make<gui::Widget>();
    cell->setSize(kStep, kStep);
    cell->setAnchor({0.5f, 0.5f});
    cell->setName(std::to_string(pieceId));
    icon->setScale(kIconScale);
    cell->addChild(icon);
    // The tap carries the id, not the record, so the piece is looked up afresh when it is chosen.
    cell->onClick([this, pieceId] { chooseArmingEvent(pieceId); });
    return cell;
}

// Rebuilds the list from nothing: the worn piece first, then the sorted candidates, then both
// markers. Clearing the content removes the old markers too, which is why they are made anew each
// time.
void NewArmingView::showAllArming() {
    const auto hero = m_player.cards.heroes().find(m_heroId);
    const auto* heroKind = hero ? m_context.tables.getGeneralDataByKey(hero->templateId) : nullptr;
    if (!heroKind) return;
    const auto scroll = get<gui::ScrollView>(kList);
    scroll->content()->removeAllChildren();
    m_list.clear();

    std::vector<player::Id> ids;
    if (const auto worn = wornId()) {
        const auto* kind = m_context.tables.getArmingDataByKey(m_player.cards.equipment().find(*worn)->templateId);
        // The worn piece goes in ahead of the sort and never becomes a candidate here, so it keeps
        // the first cell whatever its level.
        if (kind && kind->fits(heroKind->soldierType) && kind->type == m_armingType) ids.push_back(*worn);
    }
    m_player.cards.warnOfFullBag();
    struct Candidate {
        player::Id id;
        bool isOpen;
        int grade;
        int quality;
    };
    std::vector<Candidate> candidates;
    for (const auto& piece : m_player.cards.unwornClassGear(m_armingType)) {
        const auto* kind = m_context.tables.getArmingDataByKey(piece->templateId);
        if (!piece->isOwned() || !kind->fits(heroKind->soldierType)) continue;
        candidates.push_back({piece->id, kind->openGrade <= hero->grade, piece->grade, kind->character});
    }
    // armingSort: wearable first, then the higher level, the higher quality, the higher id.
    std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
        // The comparison is reversed to sort downwards. Since isOpen is compared first, a wearable
        // piece of level 3 comes before one of level 30 that the hero cannot wear yet. The id
        // settles all remaining ties.
        return std::tie(a.isOpen, a.grade, a.quality, a.id) > std::tie(b.isOpen, b.grade, b.quality, b.id);
    });
    for (const Candidate& candidate : candidates) ids.push_back(candidate.id);

    // Rounds up to whole rows: 7 pieces give (7 + 2) / 3 = 3.
    const int rows = (std::ssize(ids) + kColumns - 1) / kColumns;
    // Never lower than the visible area, so that a short list hangs from the top instead of the
    // bottom.
    const float height = std::max(scroll->size().height, rows * kStep);
    scroll->setContentSize({kListWidth, height});
    for (int index = 0; index < std::ssize(ids); ++index) {
        const auto icon = makeIcon(ids[index]);
        if (!icon) continue;
        // The integer parts pick the cell and the half finds its centre. Index 4 is column 1, row
        // 1: x = 85 * 1.5 + 8.5 = 136, and y lies 127.5 below the top.
        icon->setPosition(kStep * (index % kColumns + 0.5f) + (kListWidth - kColumns * kStep) / 2,
                          height - kStep * (index / kColumns + 0.5f));
        // The worn piece is not among the candidates, so it is not greyed even if its opening
        // level is above the hero's.
        const auto found = std::ranges::find(candidates, ids[index], &Candidate::id);
        if (found != candidates.end() && !found->isOpen) {
            // The cell's child is the icon's holder, and the pictures to grey are one level
            // further down.
            for (const auto& holder : icon->children())
                for (const auto& part : holder->children()) part->setGrey(true);
        }
        scroll->content()->addChild(icon);
        m_list.emplace_back(ids[index], icon);
    }
    m_isWeared = scroll->content()->add<gui::Image>(kMarker);
    m_isWeared->setScale(0.7f);
    m_isWeared->setZ(4);
    m_isWeared->setPosition(kAway);
    m_selected = m_context.engine.make<engine::Armature>(kSelection);
    m_selected->play(0);
    m_selected->setScale(0.75f);
    m_selected->setZ(5);
    m_selected->setPosition(kAway);
    scroll->content()->addChild(m_selected);
    // Set last, because the update methods use both markers as soon as this is true.
    m_isListBuilt = true;
}

void NewArmingView::updateIsWeared() {
    if (!m_isListBuilt) return;
    const auto worn = wornId();
    // 0 stands for no piece, as it does in the hero's slots; the check for worn below keeps it
    // from counting as a match.
    const auto found = std::ranges::find(m_list, worn.value_or(0), &decltype(m_list)::value_type::first);
    if (!worn || found == m_list.end()) return m_isWeared->setPosition(kAway);
    const engine::Vec2 at = found->second->position();
    // From the cell's centre 28.5 to the right and 28.5 down, which is its lower right corner.
    m_isWeared->setPosition(at.x + kStep / 2 - 14, at.y - kStep / 2 + 14);
}

void NewArmingView::updateSelected() {
    if (!m_isListBuilt) return;
    const auto found = std::ranges::find(m_list, m_chooseArmingData.value_or(0), &decltype(m_list)::value_type::first);
    m_selected->setPosition(m_chooseArmingData && found != m_list.end() ? found->second->position() : kAway);
}

// Puts a new cell at the old one's position and stores it in the same entry, so the order stays
// and later marker updates find the new cell. Pieces that are not listed are ignored.
void NewArmingView::updateArming(player::Id pieceId) {
    if (!m_isListBuilt) return;
    const auto found = std::ranges::find(m_list, pieceId, &decltype(m_list)::value_type::first);
    if (found == m_list.end()) return;
    const auto icon = makeIcon(pieceId);
    if (!icon) return;
    icon->setPosition(found->second->position());
    found->second->removeFromParent();
    get<gui::ScrollView>(kList)->content()->addChild(icon);
    found->second = icon;
}

void NewArmingView::chooseArmingEvent(player::Id pieceId) {
    // The worn piece is in the list too, but it already has its own panel and cannot be chosen to
    // replace itself.
    if (wornId() == pieceId) return;
    m_chooseArmingData = pieceId;
    updateSelected();
    drawPanel(false, pieceId);
}

// Only the first call builds the list; later ones would find it as the update methods have kept
// it.
void NewArmingView::changeBtnEvent() {
    if (!m_isListBuilt) {
        showAllArming();
        updateIsWeared();
    }
    slideListIn();
}

// Used for an empty slot as well as after a change tap.
void NewArmingView::slideListIn() {
    slide(kListPanel, true, 0);
    get(kChange)->setTouchable(false);
    get(kChange)->setBright(false);
    // The list's own close button stands for the popup from now on.
    get(kCloseWorn)->setVisible(false);
}

// Checks the hero's level before asking, and answers with a toast if it is too low. Nothing is
// sent without a choice, a record for it and a hero.
void NewArmingView::sendArmingEvent() {
    if (!m_chooseArmingData) return;
    const auto piece = m_player.cards.equipment().find(*m_chooseArmingData);
    const auto hero = m_player.cards.heroes().find(m_heroId);
    const auto* kind = piece ? m_context.tables.getArmingDataByKey(piece->templateId) : nullptr;
    if (!kind || !hero) return;
    if (hero->grade < kind->openGrade) return m_context.toasts.create(kLevelShort);
    // A swap is one request: the take-off carries the id of the piece to put on next. Only an
    // empty slot uses sendEquip.
    if (const auto worn = wornId()) return m_equipment.sendUnequip(m_heroId, *worn, piece->id);
    m_equipment.sendEquip(m_heroId, piece->id);
}

void NewArmingView::sendSunequipEvent() {
    const auto worn = wornId();
    if (!worn) return;
    // No successor is named, so the slot is simply to be emptied.
    m_equipment.sendUnequip(m_heroId, *worn, std::nullopt);
}

} // namespace equipment
