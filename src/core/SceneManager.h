#pragma once

#include "base/Signal.h"
#include "core/AssetLoad.h"
#include "engine/Ref.h"

namespace engine {
class Scene;
}

namespace core {

struct Context;

/// The one path through which the game changes scenes.
class SceneManager {
public:
    explicit SceneManager(Context& context);

    /// Purges the caches; the scene runs from the next frame on.
    void replaceScene(const engine::Ref<engine::Scene>& scene);
    /// Starts the first scene of a run.
    void runScene(const engine::Ref<engine::Scene>& scene);

    /// Replaces the scene by a loading scene that loads the armature files and then calls `endCall`, which brings
    /// the next scene. A later loading scene, or a logout, cancels it.
    void createNewLoadingScene(std::vector<std::string> files, std::function<void()> endCall,
                               bool isRemoveCache = false);

    /// Raised by `replaceScene`, for prompts that must close.
    base::Signal<> replacing;

private:
    Context& m_context;
    AssetLoad m_load;
    base::Connection m_onLogout;
};

} // namespace core
