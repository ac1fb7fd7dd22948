#pragma once

#include "gui/Root.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace widgets {

/// The bar of name, level and currencies along the top of the screen. Each bar follows the player by itself for as
/// long as it is in a scene, so any number may be shown.
class UpView : public gui::Root {
public:
    static constexpr gui::Tag kProfile{2829};
    static constexpr gui::Tag kStamina{2839};

    UpView(engine::Engine& engine, core::Context& context, player::Player& player);

    /// Leaves only the currencies.
    void removeProfile();
    void updateShowAll();

private:
    void toggleBreakdown();
    void openExchange(bool forGold);

    core::Context& m_context;
    player::Player& m_player;
    gui::Ref<gui::Root> m_bondsLayer;
};

} // namespace widgets
