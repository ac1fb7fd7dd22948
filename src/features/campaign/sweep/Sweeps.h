#pragma once

#include "engine/Ref.h"
#include "features/campaign/Progress.h"

namespace city {
class LevelUps;
}

namespace campaign {

class RaidsView;

/// Collects a cleared stage's awards without a battle, for stamina and a scroll each time.
class Sweeps {
public:
    Sweeps(Progress& progress, city::LevelUps& levelUps);

    /// Opens the choice between one sweep and ten.
    void raidsEvent();

private:
    /// Sweeps as often as was chosen last, or as there are scrolls.
    void send();
    void revSTCSweep(const proto::pve::STCSweep& reply);
    int scrollsHeld() const;

    Progress& m_progress;
    core::Context& m_context;
    city::LevelUps& m_levelUps;
    int m_raidsCount = 1;
    engine::Ref<RaidsView> m_view;
};

} // namespace campaign
