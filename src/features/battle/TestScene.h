#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace battle {

class Battles;

/// For developers: a button that plays a short, slow battle without a server or a login. No screen leads to it.
class TestScene : public engine::Scene {
public:
    /// Gets the battle's closing lines and brings the next scene.
    using OnEnd = std::function<void(std::vector<std::string> lines)>;

    TestScene(engine::Engine& engine, Battles& battles, OnEnd onEnd);

private:
    void dofightScene();

    Battles& m_battles;
    OnEnd m_onEnd;
};

} // namespace battle
