#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine) : Node(engine) {
    engine.followWindowShape();
    setSize(engine.screenSize());
}

} // namespace engine
