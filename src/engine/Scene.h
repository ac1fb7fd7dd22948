#pragma once

#include "engine/Node.h"

namespace engine {

/// The root of what is on screen, as large as the screen. See `Engine::replaceScene`.
class Scene : public Node {
public:
    explicit Scene(Engine& engine);

protected:
    void screenResized(Size before) override;
};

} // namespace engine
