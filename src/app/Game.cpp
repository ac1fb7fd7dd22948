#include "app/Game.h"

#include "core/LogoScene.h"

namespace app {

/// Each binds its handlers, routes and signals as it is constructed, and may use those above it.
struct Game::Features {
    explicit Features(core::Context& context) : context(context) {}

    core::Context& context;
};

Game::Game(base::Log& log, const platform::Platform& platform, core::BuildSwitches switches)
    : m_context(log, platform, std::move(switches)), m_features(std::make_unique<Features>(m_context)) {}

Game::~Game() = default;

void Game::start() {
    m_context.sound.preloadMusic();
    core::enterLogoScene(m_context);
}

} // namespace app
