#pragma once

#include <memory>
#include <typeinfo>

#include "core/Context.h"

namespace app {

struct Features;

/// The whole client: the core's services and, in their order, the features that stand on them.
class Game {
public:
    Game(base::Log& log, const platform::Platform& platform, core::BuildSwitches switches);
    ~Game();

    /// Shows the first scene.
    void start();

    core::Context& context() { return m_context; }
    /// Include app/Features.h to reach into one.
    Features& features() { return *m_features; }
    /// The feature of that type, for which its own header is enough. Throws when the game has none.
    template <class Feature>
    Feature& feature() {
        return *static_cast<Feature*>(find(typeid(Feature)));
    }

private:
    void* find(const std::type_info& type) const;

    core::Context m_context;
    std::unique_ptr<Features> m_features;
};

} // namespace app
