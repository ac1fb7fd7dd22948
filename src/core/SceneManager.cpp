/*
 * Changes scenes through the engine, directly or by way of a loading scene. A replacement raises
 * its signal, purges the caches and then hands over the scene. The loading scene shows the
 * progress of the manager's one asset load, whose end callback has to bring the next scene.
 */
#include "core/SceneManager.h"

#include "core/Context.h"
#include "core/LoadingView.h"

namespace core {

SceneManager::SceneManager(Context& context)
    : m_context(context),
      m_load(context.engine),
      m_onLogout(context.session.loggedOut.connect([this] { m_load.cancel(); })) {}

void SceneManager::replaceScene(const engine::Ref<engine::Scene>& scene) {
    m_context.log.info("------ sceneManager:replaceScene-------");
    // Raised before the purge and the change, so that listeners act while the old scene is still
    // in place.
    replacing();
    m_context.engine.purge();
    m_context.engine.replaceScene(scene);
}

void SceneManager::runScene(const engine::Ref<engine::Scene>& scene) {
    m_context.log.info("------ sceneManager:runScene-------");
    m_context.engine.replaceScene(scene);
}

void SceneManager::createNewLoadingScene(std::vector<std::string> files, std::function<void()> endCall,
                                         bool isRemoveCache) {
    const auto scene = m_context.engine.make<engine::Scene>();
    const auto view = scene->add<LoadingView>(m_context);
    view->setPercent(AssetLoad::kLeastPercent);
    m_load.start({.files = std::move(files),
                  .emptyCachesFirst = isRemoveCache,
                  .onProgress =
                      [view](int percent) {
                          // The load belongs to the manager, not to the scene, so the view may be
                          // gone when it reports.
                          if (view) view->setPercent(percent);
                      },
                  .onEnd = std::move(endCall)});
    replaceScene(scene);
}

} // namespace core
