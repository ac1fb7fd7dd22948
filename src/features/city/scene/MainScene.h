#pragma once

#include "engine/Scene.h"
#include "features/city/Doors.h"
#include "features/city/scene/Turntable.h"
#include "gui/Root.h"

namespace engine {
class Layer;
class TouchLayer;
} // namespace engine

namespace city {

class MainUI;
struct NewsBoard;

/// The main city: five turning depths, the buildings, and the overlay above them.
class MainScene : public engine::Scene {
public:
    MainScene(engine::Engine& engine, core::Context& context, player::Player& player, NewsBoard& news, float angle);

    float rotationOfCity() const { return m_turntable.angle(); }
    /// Ignores 20 degrees and more.
    void setMainSceneRotation(float angle);

    gui::Ref<gui::Widget> building(Building building) const { return m_mainWidget->get(tagOf(building)); }
    gui::Ref<MainUI> mainUI() const { return m_mainUI; }

protected:
    void entered() override;
    void screenResized(engine::Size before) override;

private:
    void addDragLayer();
    void bindBuilding(Building which);
    /// The layers and the sky, after the finger or a coast.
    void showTurn();
    void turnLayers();
    /// The badges, the lock looks and the treasure box.
    void updateRedSpot();

    core::Context& m_context;
    player::Player& m_player;
    NewsBoard& m_news;
    Doors m_doors;
    Turntable m_turntable;
    gui::Ref<engine::Layer> m_sky;
    gui::Ref<gui::Root> m_root;
    gui::Ref<gui::Widget> m_mainWidget;
    gui::Ref<MainUI> m_mainUI;
    gui::Ref<engine::TouchLayer> m_touchLayer;
};

} // namespace city
