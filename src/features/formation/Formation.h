#pragma once

#include "base/Signal.h"
#include "engine/Ref.h"
#include "features/formation/weapon/Armory.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace formation {

class HeroWeapon;
class NewLineUpView;

/// The formations and the equipment of the heroes. It serves the routes of the formation screen, for the city (type 1)
/// and the arena (type 2), and of the exclusive weapon screen.
class Formation {
public:
    Formation(core::Context& context, player::Player& player);

    /// Puts the formation screen of that type on the running scene, in place of an open one.
    void openLineUp(int type);
    /// Empty unless it is open.
    engine::Ref<NewLineUpView> lineUpView() const;

    /// Puts the weapon screen of the hero's template over the running scene, in place of an open one.
    void openHeroWeapon(int heroTemplateId);
    /// Empty unless it is open.
    engine::Ref<HeroWeapon> heroWeapon() const;

    /// The formation screen has been closed by its button; the arena redraws its heroes here.
    base::Signal<int> lineUpClosed;

private:
    core::Context& m_context;
    player::Player& m_player;
    Armory m_armory;
    engine::Ref<NewLineUpView> m_lineUp;
    engine::Ref<HeroWeapon> m_weapon;
    base::Connection m_onLogout;
};

} // namespace formation
