#include "features/tutorial/Stacking.h"

#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace tutorial {
namespace {

/// That of the foremost windows; of equals, the topmost is asked first.
constexpr int kTouchPriority = -129;

} // namespace

void putOnTop(const engine::Ref<engine::Node>& layer) {
    const auto scene = layer->engine().runningScene();
    int z = 0;
    for (const auto& child : scene->children()) {
        if (child->z() < core::kModalZ) z = std::max(z, child->z());
    }
    layer->setTouchPriority(kTouchPriority);
    scene->addChild(layer, z);
}

} // namespace tutorial
