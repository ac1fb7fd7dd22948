/*
 * Builds the services of a running game in the order in which the header declares them. The search
 * paths come first, because the tables and the engine read through them.
 */
#include "core/Context.h"

#include "base/Package.h"
#include "engine/Fonts.h"
#include "platform/AssetUpdater.h"
#include "platform/WallClock.h"

namespace core {
namespace {

Context::Roots findRoots(const platform::AssetUpdater& updater) {
    Context::Roots roots{base::package::assets(), base::package::config()};
    updater.setSearchPath(roots.assets, roots.config);
    return roots;
}

// Counts whole seconds, so two runs begun within the same second share a seed.
std::uint64_t seedFrom(const platform::WallClock& clock) {
    return std::chrono::floor<std::chrono::seconds>(clock.now()).time_since_epoch().count();
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here. Services
// that take *this receive a context still under construction, so their constructors may use only
// members declared above them. The poll connection is declared last and therefore goes first on
// destruction, before the services.
Context::Context(base::Log& log, const platform::Platform& platform, BuildSwitches switches)
    : log(log),
      platform(platform),
      roots(findRoots(platform.updater)),
      tables(roots.config, log),
      engine(roots.assets, log),
      random(seedFrom(platform.clock)),
      channel(tables, switches),
      analytics{.useAnalytics = switches.useAnalytics},
      navigator(log),
      texts(tables, log),
      sound(*this),
      scenes(*this),
      loader(*this),
      spinner(*this),
      toasts(*this),
      socket(*this),
      alerts(*this),
      clock(*this),
      ticker(*this),
      m_poll(engine.frameBegan.connect([this](float) { this->platform.poll(); })) {
    // The pairs of characters that the game's texts keep together, written by scripts/word-pairs.
    engine.fonts().wordPairs().setSource([this] { return roots.config.read("wordPairs.txt").value_or(""); });
}

} // namespace core
