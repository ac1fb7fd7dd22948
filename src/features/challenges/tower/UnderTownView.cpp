/*
 * Draws the tower screen from the Tower's state and moves the player's figure on it. Entering the
 * scene rebuilds what hangs under the root panel: platforms, the player's figure and the guards,
 * with question marks where a guard isn't known yet. The layout is relative to the player: after
 * the first cleared floor he stands at height 300, and deeper floors lie 120 lower each. A
 * challenge runs the figure towards the next guard before the request is sent; backEff returns it,
 * and after a win the next opening plays the climb.
 */
#include "features/challenges/tower/UnderTownView.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/routes/Challenges.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "features/challenges/SparStore.h"
#include "features/challenges/tower/Tower.h"
#include "features/challenges/tower/TowerPanels.h"
#include "features/challenges/tower/TowerTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Cards.h"
#include "widgets/Figures.h"

namespace challenges {
namespace {

namespace act = engine::act;
namespace ttag = towerTag;

constexpr int kRows = 13;
constexpr float kBoxLabelSize = 24;
constexpr float kFigureScale = 0.5f;
constexpr float kAwardScale = 0.9f;
constexpr auto kPlatform = "newSource/newSource/underTown/layerPoint.png";
constexpr auto kShadow = "newSource/newSource/underTown/shadow.png";
constexpr auto kQuestionMark = "newSource/newSource/PVE/wenhao.png";

/// Where the items of a floor's award stand, by their count.
gui::Vec2 awardPlace(int count, int index) {
    // The row is the count less one and the column is the item's index; cells past the count are
    // not read.
    static const gui::Vec2 places[4][4]{
        {{0, 0}}, {{-55, 0}, {55, 0}}, {{-55, 25}, {55, 25}, {0, -60}}, {{-55, 25}, {55, 25}, {-55, -60}, {55, -60}}};
    // Other counts fill two columns downwards, and the integer division gives both items of a pair
    // the same height. Items 0 and 1 stand at 25, items 2 and 3 at -60, and items 4 and 5 at -145.
    if (count < 1 || count > 4) return {static_cast<float>(index % 2 == 0 ? -55 : 55), -60.f - 85.f * (index / 2 - 1)};
    return places[count - 1][index];
}

// A negative horizontal scale mirrors the figure. The scale is set outright rather than
// multiplied, so calling this twice doesn't flip it back.
void face(gui::Widget& figure, bool mirrored) {
    figure.setScale(mirrored ? -kFigureScale : kFigureScale, kFigureScale);
}

} // namespace

// The lowering must mirror WinEff, which raises the root by the same height under the same
// condition. It relies on isWinEff still being set here, since WinEff clears it.
UnderTownView::UnderTownView(engine::Engine& engine, Tower& tower)
    : Root(engine, "newSource/underTownView.json"), m_tower(tower) {
    core::backTaps(*this, {get(ttag::kShutDown)});
    // After a win the tower stands one floor low, and the climb slides it up.
    if (tower.isWinEff && tower.floorsCleared() > 1)
        root()->setPosition(root()->position() + gui::Vec2{0, -kFloorHeight});
}

gui::Ref<gui::Widget> UnderTownView::root() const {
    return get(ttag::kTowerRoot);
}

// Null between the clearing of the root and initSelfRole, which adds the figure.
gui::Ref<gui::Widget> UnderTownView::selfRole() const {
    return root()->find(ttag::kSelfRole);
}

void UnderTownView::entered() {
    Root::entered();
    onEnterInit();
    // The flag is cleared as it is read, so a defeat is shown once, over a tower that is already
    // drawn.
    if (std::exchange(m_tower.isShowLose, false)) showLoseUnderTown();
}

// Floor 0 is the start, on the left at 420. From then on the height stays 300 and just the side
// changes: floor 3 gives the right side, floor 4 the left.
gui::Vec2 UnderTownView::getSelfRolePosition(int floor) {
    if (floor == 0) return {kLeft, 420};
    return {floor % 2 == 1 ? kRight : kLeft, 300};
}

// A short step inwards, then a diagonal run that stops before the guard. From floor 2 the figure
// goes from (250, 300) to (260, 300) and on to (305, 220), while the guard of floor 3 stands at
// (420, 180).
std::pair<gui::Vec2, gui::Vec2> UnderTownView::getAtkPos(int floor) {
    if (floor == 0) return {{260, 420}, {305, 340}};
    if (floor % 2 == 1) return {{410, 300}, {365, 220}};
    return {{260, 300}, {305, 220}};
}

// At the start floor 1 lies at 300 and floor 2 at 180. With five floors cleared, floor 5 lies at
// 300, where the player stands, and floor 6 at 180.
float UnderTownView::rowY(int floor) const {
    const int cleared = m_tower.floorsCleared();
    return cleared == 0 ? 420 - kFloorHeight * floor : 300 - kFloorHeight * (floor - cleared);
}

void UnderTownView::onEnterInit() {
    root()->removeAllChildren();
    // Binding a button makes it touchable, and the state may say otherwise.
    initBtnEvent();
    initInfo();
    initPointBg();
    initSelfRole();
    initMonster();
    updateMonsteraward(m_tower.floorsCleared() + 1);
    // Must follow initPointBg and initSelfRole: both read isWinEff, which this call clears, and it
    // animates the figure that initSelfRole has just added.
    if (m_tower.isWinEff) WinEff();
    initBox();
}

void UnderTownView::initInfo() {
    setTextOf(ttag::kBestFloor, fmt::format("{}层", m_tower.maxFloor));
    setTextOf(ttag::kCurrentFloor, fmt::format("{}层", m_tower.floorsCleared()));
    setTextOf(ttag::kExplain, m_tower.explain);
    const auto challenge = get(ttag::kChallenge);
    // A negative curFloor marks a defeat, which locks the challenge button.
    challenge->setTouchable(m_tower.curFloor >= 0);
    challenge->setBright(m_tower.curFloor >= 0);
}

void UnderTownView::initPointBg() {
    const int cleared = m_tower.floorsCleared();
    // Row 0 lies above the player's platform and is left out near the top of the tower. After a
    // win that reaches floor 2 it is left out as well.
    const int first = cleared <= 1 || (cleared <= 2 && m_tower.isWinEff) ? 1 : 0;
    // Keeps a platform under the player. Row 1 is at 420, his start, and row 2 at 300, his height
    // afterwards. With four floors cleared, even rows go left, so row 2 is under him at 250.
    const bool oddOnLeft = cleared <= 1 || cleared % 2 == 1;
    for (int row = first; row <= kRows; ++row) {
        const auto platform = root()->add<gui::Image>(kPlatform);
        platform->setName(fmt::format("PointBg{}", row));
        const bool left = (row % 2 == 1) == oddOnLeft;
        platform->setPosition(left ? kLeft : kRight, 540 - kFloorHeight * row);
        platform->setScale(left ? -1.f : 1.f, 1.f);
    }
}

// Returns a figure that isn't in the scene yet; the caller names, places and adds it. An empty
// figure name gives a question mark instead.
gui::Ref<gui::Widget> UnderTownView::createRole(std::string_view figure) {
    // The figure's feet are its place.
    constexpr float kCardHalfHeight = 86, kMarkHeight = 60;
    core::Context& context = m_tower.context;
    const auto role = engine().make<gui::Widget>();
    role->add<gui::Image>(kShadow)->setScale(2);
    if (figure.empty()) {
        const auto mark = role->add<gui::Image>(kQuestionMark);
        mark->setPosition(0, kMarkHeight);
        mark->setScale(2);
        return role;
    }
    const auto card = widgets::creatCardMov(context, {.pic = std::string(figure)});
    card->setPosition(0, kCardHalfHeight);
    role->addChild(card);
    if (const auto body = card->find<engine::Armature>(widgets::kFigure)) body->play(0);
    return role;
}

void UnderTownView::initSelfRole() {
    if (const auto old = selfRole()) old->removeFromParent();
    std::string figure;
    // The first hero of the campaign formation in the order of its cells.
    for (int cell = 1; cell <= player::Placements::kCells && figure.empty(); ++cell) {
        // Empty cells, and heroes that are not found or have no template, are passed over until a
        // picture turns up.
        const auto id = m_tower.player.formations.getUpLineGeneralId(cell, player::kPveFormation);
        const auto hero = id ? m_tower.player.cards.heroes().find(*id) : nullptr;
        if (!hero) continue;
        if (const tables::HeroTemplate* kind = m_tower.context.tables.getGeneralDataByKey(hero->templateId))
            figure = kind->headPic;
    }
    // Remembers that a question mark was drawn, so that backEff looks the formation up again.
    m_updateSelfRole = figure.empty();
    const auto role = createRole(figure);
    role->setName(ttag::kSelfRole);
    const int cleared = m_tower.floorsCleared();
    gui::Vec2 spot = getSelfRolePosition(cleared);
    bool mirrored = spot.x == kLeft;
    if (m_tower.isWinEff) {
        // Starts the climb where the attack ended. The root has been lowered by one floor, so the
        // point is raised by as much to stay put on screen: with three floors cleared, (305, 220)
        // becomes (305, 340). A first win doesn't lower the root and needs no correction. The
        // figure also keeps the facing it had on the floor before.
        spot = getAtkPos(cleared - 1).second + gui::Vec2{0, cleared > 1 ? kFloorHeight : 0};
        mirrored = !mirrored;
    }
    role->setPosition(spot);
    face(*role, mirrored);
    role->setZ(2);
    root()->addChild(role);
}

void UnderTownView::showNullRole(int floor) {
    // The old figure goes first, even for a cleared floor, which then stays empty.
    if (const auto old = root()->find(fmt::format("Monster{}", floor))) old->removeFromParent();
    if (floor <= m_tower.floorsCleared()) return;
    const auto mark = createRole({});
    mark->setName(fmt::format("Monster{}", floor));
    mark->setPosition(floor % 2 == 1 ? kRight : kQuestionLeft, rowY(floor));
    mark->setScale(kFigureScale);
    root()->addChild(mark);
}

// Replaces the question mark of a floor whose record has arrived. The shared name Monster plus the
// floor number is what finds the old figure. Cleared and unknown floors are left as they are.
void UnderTownView::updateMonster(int floor) {
    const auto found = m_tower.monsterlist.find(floor);
    if (floor <= m_tower.floorsCleared() || found == m_tower.monsterlist.end()) return;
    if (const auto old = root()->find(fmt::format("Monster{}", floor))) old->removeFromParent();
    const auto monster = createRole(found->second.monster);
    monster->setName(fmt::format("Monster{}", floor));
    monster->setPosition(floor % 2 == 1 ? kRight : kLeft, rowY(floor));
    face(*monster, floor % 2 == 0);
    monster->setTouchable(false);
    root()->addChild(monster);
}

void UnderTownView::initMonster() {
    for (int floor = 1; floor <= kRows; ++floor) showNullRole(floor);
    const int cleared = m_tower.floorsCleared();
    // Covers floors 1 to 11 at the start and the next ten later, so floors 6 to 15 with five
    // cleared. Known guards are drawn at once; the rest are gathered into one request.
    const int first = cleared == 0 ? 1 : cleared + 1;
    const int last = cleared == 0 ? 11 : cleared + 10;
    std::vector<int> unknown;
    for (int floor = first; floor <= last; ++floor) {
        m_tower.monsterlist.contains(floor) ? updateMonster(floor) : unknown.push_back(floor);
    }
    m_tower.requestMonsters(unknown);
}

void UnderTownView::updateMonsteraward(int floor) {
    const auto found = m_tower.monsterlist.find(floor);
    // While the floor is unknown, the award already on screen stays.
    if (found == m_tower.monsterlist.end()) return;
    const auto holder = get(ttag::kAwardHolder);
    holder->removeAllChildren();
    const auto& items = found->second.award.awarditems();
    for (int index = 0; index < items.size(); ++index) {
        const auto icon = widgets::getTipsIconCard(m_tower.context, widgets::toAward(items[index]), true, true);
        if (!icon) continue;
        icon->setScale(kAwardScale);
        // Places are chosen by the full item count, so an item without an icon leaves its place
        // empty.
        icon->setPosition(awardPlace(items.size(), index));
        holder->addChild(icon);
    }
    setTextOf(ttag::kAwardCaption, "下一层掉落");
}

void UnderTownView::initBtnEvent() {
    get(ttag::kChallenge)->onClick([this] { sendCTSChallenge(); });
    get(ttag::kReset)->onClick([this] { askToReset(m_tower); });
    get(ttag::kShutDown)->onClick([this] { removeFromParent(); });
    get(ttag::kSweep)->onClick([this] { askToSweep(m_tower); });
    get(ttag::kTowerRanking)->onClick([this] {
        engine().input().blockTouches(0.1f);
        m_tower.sendCTSRank();
    });
    get(ttag::kTowerStore)->onClick([this] { openSparStore(m_tower.context, m_tower.player); });
    get(ttag::kExpedition)->onClick([this] {
        engine().input().blockTouches(1);
        m_tower.context.navigator.go(core::route::Expedition{});
    });
}

void UnderTownView::initBox() {
    const auto holder = get(ttag::kBoxes);
    holder->removeAllChildren();
    // Shows at most the first five chests, stacked upwards in steps of 55: the first at 0, the
    // second at 55, with labels 15 higher.
    for (int index = 1; index <= std::min<int>(5, std::ssize(m_tower.boxes)); ++index) {
        const int floor = m_tower.boxes[index - 1];
        const auto box = holder->add<gui::Image>("newSource/newSource/box/box2.png");
        box->setAnchor({0, 0});
        box->setScale(0.3f);
        box->setPosition(0, 55.f * index - 55);
        box->setName(std::to_string(floor));
        box->onClick([this, floor] { m_tower.showBox(floor); });
        const auto label =
            holder->add<gui::Label>(fmt::format("{}层", floor), engine::TextStyle{.size = kBoxLabelSize});
        label->setAnchor({0, 0});
        label->setPosition(60, 55.f * index - 40);
    }
}

void UnderTownView::sendCTSChallenge() {
    get<gui::ScrollView>(ttag::kTowerScroll)->scrollToTop();
    const auto role = selfRole();
    const float x = role->position().x;
    // Off both standing columns, the figure has already run to the guard, so the request goes out
    // without a second run.
    if (x != kLeft && x != kRight) {
        engine().input().blockTouches(0.1f);
        return m_tower.sendCTSChallenge();
    }
    // The block outlasts the 0.4 seconds of the two moves, so a second tap can't start another run
    // before the request is sent.
    engine().input().blockTouches(0.5f);
    const auto [first, second] = getAtkPos(m_tower.floorsCleared());
    role->run(act::sequence(act::moveTo(0.1f, first), act::moveTo(0.3f, second),
                            act::call([this] { m_tower.sendCTSChallenge(); })));
}

void UnderTownView::backEff() {
    const auto role = selfRole();
    if (!role) return;
    // Ends on kLeft or kRight, which is what sendCTSChallenge checks before it plays the run
    // again.
    const auto spot = getSelfRolePosition(m_tower.floorsCleared());
    if (!m_updateSelfRole) {
        role->run(act::moveTo(0.1f, spot));
    } else {
        role->run(act::sequence(act::moveTo(0.1f, spot), act::delay(0.1f), act::call([this] { initSelfRole(); })));
    }
}

void UnderTownView::WinEff() {
    // Cleared at once, so a later redraw shows the figure at rest instead of climbing again.
    m_tower.isWinEff = false;
    const int cleared = m_tower.floorsCleared();
    const auto role = selfRole();
    const gui::Vec2 spot = getSelfRolePosition(cleared);
    // The move ends 60 short of the spot, on the inner side: at x 360 for floor 3, whose spot is
    // 420. The callback then puts the figure on the spot and turns it.
    const gui::Vec2 near{spot.x + (cleared % 2 == 1 ? -60.f : 60.f), spot.y};
    role->run(act::sequence(act::moveTo(0.5f, near), act::call([role, spot] {
                                role->setPosition(spot);
                                face(*role, spot.x == kLeft);
                            })));
    // Undoes the constructor's lowering, in step with the figure's move.
    if (cleared > 1) root()->run(act::moveTo(0.5f, {root()->position().x, root()->position().y + kFloorHeight}));
}

void UnderTownView::showLoseUnderTown() {
    showTowerLoss(m_tower);
}

} // namespace challenges
