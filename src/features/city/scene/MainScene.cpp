/*
 * Shows the city as layers that turn about a point far below the screen, with the overlay's
 * controls on top. Touches on the drag layer feed the turntable, whose angle is then spread over
 * the layers, and a frame callback carries the turn on after the finger has gone. Buildings open
 * through m_doors when released, unless the touch turned the city. Badges, name plates and opacity
 * are all set by updateRedSpot, which runs once in the constructor and again at each signal that
 * may change them.
 */
#include "features/city/scene/MainScene.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/TouchLayer.h"
#include "features/city/News.h"
#include "features/city/overlay/MainUI.h"
#include "features/city/scene/Ambience.h"
#include "gui/Gui.h"
#include "platform/WallClock.h"
#include "player/Player.h"
#include "widgets/Decorations.h"

namespace city {
namespace {

namespace act = engine::act;

// How far the pivot lies below the bottom edge. The large radius makes a small turn look almost
// like a sideways slide. The layout and the turntable must both use it.
constexpr float kPivotDepth = 2160;
constexpr int kLockedOpacity = 128;
constexpr float kPressDepth = 0.05f;

struct Depth {
    gui::Tag layer;
    float share; ///< Of the main ring's turn.
};
// Layers with a smaller share lag behind and so seem further away: at an angle of 10 the main ring
// turns by 10, the next layer by 8 and the last two by 6.
constexpr Depth kDepths[]{{gui::Tag{2741}, 1},
                          {gui::Tag{2742}, 0.8f},
                          {gui::Tag{2739}, 0.7f},
                          {gui::Tag{2738}, 0.6f},
                          {gui::Tag{2714}, 0.6f}};

// Named because updateRedSpot hangs badges on these plates besides changing their pictures.
constexpr gui::Tag kArenaPlate{3056}, kStorePlate{3057}, kAltarPlate{3067};

struct Plate {
    Building building;
    gui::Tag tag;
    int picture;
};
// A building listed here gets a dimmed look and a locked plate while it is closed. The gate, the
// mailbox and the treasure box have no row and keep their look.
constexpr Plate kPlates[]{
    {Building::Tower, gui::Tag{3050}, 1},        {Building::Instances, gui::Tag{3054}, 3},
    {Building::Arena, kArenaPlate, 4},           {Building::Store, kStorePlate, 5},
    {Building::Altar, kAltarPlate, 6},           {Building::TrialHall, gui::Tag{3058}, 8},
    {Building::AuctionHouse, gui::Tag{3052}, 9},
};

} // namespace

MainScene::MainScene(engine::Engine& engine, core::Context& context, player::Player& player, NewsBoard& news,
                     float angle)
    : Scene(engine),
      m_context(context),
      m_player(player),
      m_news(news),
      m_doors(context, player),
      m_turntable({size().width / 2, -kPivotDepth}, angle) {
    // The sky takes the layout's own turn; it follows the restored turn only from the first drag.
    m_sky = add<engine::Layer>(Turntable::skyColor(0));
    m_root = add<gui::Root>();
    m_root->onBackKey([this] { core::askToQuit(m_context, *m_root); });
    m_mainWidget = gui::loadInto(*m_root, "newSource/mainSceneNew.json");
    m_mainWidget->setPosition(size().width / 2, -kPivotDepth);
    // Making the overlay clears the chat news, so the updateRedSpot call further down starts with
    // the chat badge dark.
    m_mainUI = m_root->add<MainUI>(context, player, news, [this] { return m_turntable.wasDragged(); });
    addDragLayer();

    for (const Plate& plate : kPlates) bindBuilding(plate.building);
    for (const Building always : {Building::Gate, Building::Mailbox, Building::TreasureBox}) bindBuilding(always);
    turnLayers();
    // The box building stands only for the boxes of the first message after the login, while the city lasts.
    m_news.hasTreasureBox = false;
    // Must come before addAmbience, which copies each building's opacity once. In the other order
    // the animations on locked buildings would start at full strength.
    updateRedSpot();
    addAmbience(context, *m_mainWidget);
}

void MainScene::entered() {
    Scene::entered();
    // One handler serves all four, since updateRedSpot reads the whole present state and does not
    // care which signal came.
    for (auto* signal :
         {&m_news.changed, &m_player.redSpots.updateRedSpot, &m_player.functions.opened, &m_player.memberReceived}) {
        keep(signal->connect([this] { updateRedSpot(); }));
    }
    // The widgets and the drag layer are shut and opened together. bindBuilding reads the drag
    // layer's gate to decide whether its last touch still counts.
    keep(m_context.guide.addGate([this](bool open) {
        m_root->setTouchGateOpen(open);
        m_touchLayer->setTouchGateOpen(open);
    }));
    keep(engine().scheduler().everyFrame([this](float) {
        // Nearly all frames end here; the layers are turned only while a released drag is still
        // running on.
        if (!m_turntable.isCoasting()) return;
        m_turntable.coast();
        showTurn();
    }));
}

void MainScene::screenResized(engine::Size before) {
    Scene::screenResized(before);
    const engine::Vec2 pivot{size().width / 2, -kPivotDepth};
    // Both must get the same pivot, or drags would be measured about another point than the one
    // the city is seen to turn around.
    m_turntable.setPivot(pivot);
    m_mainWidget->setPosition(pivot);
}

void MainScene::setMainSceneRotation(float angle) {
    // Sets the layers directly and leaves the sky's colour as it is, like the constructor.
    m_turntable.setAngle(angle);
    turnLayers();
}

void MainScene::addDragLayer() {
    m_touchLayer = add<engine::TouchLayer>();
    // The samples of a fling are timed by the processor time that the game has used.
    const auto now = [&clock = m_context.platform.clock] {
        return std::chrono::duration<double>(clock.processorTime()).count();
    };
    m_touchLayer->onBegan = [this, now](const engine::Touch& touch) {
        // Each grab is paired with a release, on a cancelled touch as well as on a normal end, so
        // the turntable is not left holding a finger that is gone.
        m_turntable.grab(touch.point, now());
        return true;
    };
    m_touchLayer->onMoved = [this, now](const engine::Touch& touch) {
        m_turntable.drag(touch.point, now());
        showTurn();
    };
    m_touchLayer->onEnded =
        m_touchLayer->onCancelled = [this, now](const engine::Touch&) { m_turntable.release(now()); };
}

void MainScene::bindBuilding(Building which) {
    const auto widget = building(which);
    // The scale from the layout is captured once at binding, so quick presses in a row return to
    // it and do not add up. From a rest of 1 the building shrinks to 0.95 on the press, then
    // swells to 1.05 and settles at 1.
    widget->onTouch([this, which, rest = widget->scale().x](gui::Phase phase, const gui::Sender& sender) {
        if (phase == gui::Phase::Move) return;
        if (sender) {
            // A press can come while the last spring is still running, and two scale actions would
            // pull against each other.
            sender->stopAllActions();
            sender->run(phase == gui::Phase::PushDown
                            ? act::scaleTo(0.1f, rest - kPressDepth)
                            : act::sequence(act::scaleTo(0.1f, rest + kPressDepth), act::scaleTo(0.03f, rest)));
        }
        // While the drag layer is shut, as during a guide, its last touch says nothing about this one.
        if (phase != gui::Phase::ReleaseUp || (m_touchLayer->isTouchGateOpen() && m_turntable.wasDragged())) return;
        if (sender) m_context.sound.playClick();
        // Reached for locked buildings too: nothing here asks isOpen first, so what a closed
        // building does is up to m_doors.
        m_doors.enter(which);
    });
}

void MainScene::showTurn() {
    turnLayers();
    m_sky->setColor(m_turntable.skyColor());
}

void MainScene::turnLayers() {
    // The rotation is set outright from the angle, not added to, so a repeated call changes
    // nothing.
    for (const auto& [layer, share] : kDepths) m_mainWidget->get(layer)->setRotation(m_turntable.angle() * share);
}

void MainScene::updateRedSpot() {
    const auto badge = [this](Building owner, gui::Tag carrier, gui::Vec2 position, bool lit) {
        const auto dot = widgets::createRedSpot(*m_mainWidget->get(carrier));
        dot->setPosition(position);
        // A closed building shows no badge even when its dot is lit, since the player could not
        // act on it.
        dot->setVisible(lit && m_doors.isOpen(owner));
    };
    constexpr gui::Vec2 kOnPlate{15, 55};
    badge(Building::Altar, kAltarPlate, kOnPlate, m_player.redSpots.isLit(player::kFreeDrawDot));
    badge(Building::Store, kStorePlate, kOnPlate, m_news.isStoreRefreshed);
    badge(Building::Arena, kArenaPlate, kOnPlate, m_news.isArenaStoreRefreshed);
    // Our mailbox is drawn small: further out, its badge would run into the first top-up button.
    badge(Building::Mailbox, tagOf(Building::Mailbox), {70, 42}, m_player.redSpots.isLit(player::kMailDot));

    for (const Plate& plate : kPlates) {
        const bool open = m_doors.isOpen(plate.building);
        building(plate.building)->setOpacity(open ? 255 : kLockedOpacity);
        // An open arena, picture 4, gets mainScene_buildTip4.png, and a locked one
        // mainScene_buildTip4_lock.png.
        m_mainWidget->setImageOf(plate.tag, fmt::format("newSource/newSource/mainScene/mainScene_buildTip{}{}.png",
                                                        plate.picture, open ? "" : "_lock"));
    }
    // The constructor has just lowered this flag, so the box stays hidden until a later change of
    // the news raises it.
    building(Building::TreasureBox)->setVisible(m_news.hasTreasureBox);
    if (m_mainUI) m_mainUI->updatChatRedSpot(m_news.hasChatNews);
}

} // namespace city
