#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace widgets {
class MyPanel;
}

namespace devpanel {

/// The developer's panel, served on its route: it asks the server, in commands on the master chat channel, to grant
/// currencies, heroes, equipment and items to the player's own account, and can start arena matching.
class DeveloperPanel {
public:
    static constexpr int kMasterChannel = 65535;
    static constexpr int kSpectateCooldown = 5;

    DeveloperPanel(core::Context& context, player::Player& player);

    /// Empty unless it is on screen.
    engine::Ref<widgets::MyPanel> panel() const;

    /// The commands that the panel's fields make, in the order they are sent.
    static std::vector<std::string> commands(const std::vector<bool>& ticked, const std::string& amount,
                                             const std::string& hero, const std::string& arming,
                                             const std::string& item);

private:
    void create();
    void sendMsg();
    void pipei();
    void guanzhan();

    core::Context& m_context;
    player::Player& m_player;
    engine::Ref<widgets::MyPanel> m_panel;
};

} // namespace devpanel
