/*
 * Keeps the scene as large as the screen, from construction and through each resize.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine) : Node(engine) {
    setSize(engine.screenSize());
}

void Scene::screenResized(Size /*before*/) {
    setSize(engine().screenSize());
}

} // namespace engine
