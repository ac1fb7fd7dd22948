#pragma once

#include <optional>

#include "gui/Image.h"
#include "widgets/Popup.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace login {

/// Offers every portrait. It closes when the server confirms the choice.
class PortraitPicker : public widgets::Popup {
public:
    PortraitPicker(engine::Engine& engine, core::Context& context, player::Player& player);

private:
    void fillGrid();
    void choose(gui::Image& portrait);
    void send();

    core::Context& m_context;
    std::optional<int> m_chosen;
    engine::Ref<engine::Node> m_outline;
};

} // namespace login
