#pragma once

#include "base/Signal.h"
#include "engine/Ref.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace formation {

class NewLineUpView;

/// The formations and the equipment of the heroes. It serves the formation screen's route, for the city (type 1) and
/// the arena (type 2).
class Formation {
public:
    Formation(core::Context& context, player::Player& player);

    /// Puts the formation screen of that type on the running scene, in place of an open one.
    void openLineUp(int type);
    /// Empty unless it is open.
    engine::Ref<NewLineUpView> lineUpView() const;

    /// The formation screen has been closed by its button; the arena redraws its heroes here.
    base::Signal<int> lineUpClosed;

private:
    core::Context& m_context;
    player::Player& m_player;
    engine::Ref<NewLineUpView> m_lineUp;
    base::Connection m_onLogout;
};

} // namespace formation
