/*
 * Builds the context and then the features on it, and starts with the music and the logo scene.
 */
#include "app/Game.h"

#include "app/Features.h"
#include "core/LogoScene.h"

namespace app {

Game::Game(base::Log& log, const platform::Platform& platform, core::BuildSwitches switches)
    : m_context(log, platform, std::move(switches)), m_features(std::make_unique<Features>(m_context)) {}

// Defined here because the unique_ptr can delete Features only where that type is complete, which
// it is not in the header.
Game::~Game() = default;

void* Game::find(const std::type_info& type) const {
    return m_features->index.find(type);
}

void Game::start() {
    m_context.sound.preloadMusic();
    core::enterLogoScene(m_context);
}

} // namespace app
