/*
 * Connects two navigator routes to the screens they open and holds a reference to each, so opening
 * one again replaces the old instance. Logging out removes both. The getters pass these references
 * through `gui::whileRunning`, which is how callers learn whether a screen is open.
 */
#include "features/formation/Formation.h"

#include "core/Context.h"
#include "core/routes/Formation.h"
#include "engine/Scene.h"
#include "features/formation/lineup/NewLineUpView.h"
#include "features/formation/weapon/HeroWeapon.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"

namespace formation {

Formation::Formation(core::Context& context, player::Player& player)
    : m_context(context),
      m_player(player),
      m_armory(context, player),
      m_onLogout(context.session.loggedOut.connect([this] {
          m_lineUp.remove();
          m_weapon.remove();
      })) {
    context.navigator.on<core::route::Formation>(
        [this](const core::route::Formation& route) { openLineUp(route.type); });
    context.navigator.on<core::route::HeroWeapon>(
        [this](const core::route::HeroWeapon& route) { openHeroWeapon(route.heroTemplateId); });
}

void Formation::openLineUp(int type) {
    m_lineUp.remove();
    m_lineUp = m_context.engine.runningScene()->add<NewLineUpView>(m_context, m_player, type);
    // The type is captured by value, so the signal reports the type this screen was opened with.
    m_lineUp->setCloseFun([this, type] { lineUpClosed(type); });
}

engine::Ref<NewLineUpView> Formation::lineUpView() const {
    return gui::whileRunning(m_lineUp);
}

void Formation::openHeroWeapon(int heroTemplateId) {
    m_weapon.remove();
    // The old screen is already gone here, so a template without weapons leaves only the toast.
    if (m_player.weapons.getAllWeaponByheroTemplateID(heroTemplateId).empty())
        return m_context.toasts.create("没有该英雄神器");
    m_weapon = m_context.engine.runningScene()->add<HeroWeapon>(m_context, m_player, m_armory, heroTemplateId);
}

engine::Ref<HeroWeapon> Formation::heroWeapon() const {
    return gui::whileRunning(m_weapon);
}

} // namespace formation
