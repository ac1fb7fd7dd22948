#include "features/formation/Formation.h"

#include "core/Context.h"
#include "core/routes/Formation.h"
#include "engine/Scene.h"
#include "features/formation/lineup/NewLineUpView.h"
#include "gui/WhileRunning.h"

namespace formation {

Formation::Formation(core::Context& context, player::Player& player)
    : m_context(context),
      m_player(player),
      m_onLogout(context.session.loggedOut.connect([this] { m_lineUp.remove(); })) {
    context.navigator.on<core::route::Formation>(
        [this](const core::route::Formation& route) { openLineUp(route.type); });
}

void Formation::openLineUp(int type) {
    m_lineUp.remove();
    m_lineUp = m_context.engine.runningScene()->add<NewLineUpView>(m_context, m_player, type);
    m_lineUp->setCloseFun([this, type] { lineUpClosed(type); });
}

engine::Ref<NewLineUpView> Formation::lineUpView() const {
    return gui::whileRunning(m_lineUp);
}

} // namespace formation
