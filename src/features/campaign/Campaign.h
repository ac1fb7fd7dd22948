#pragma once

#include "core/routes/Campaign.h"
#include "engine/Ref.h"
#include "features/campaign/Progress.h"
#include "features/campaign/StageBattles.h"
#include "features/campaign/sweep/Sweeps.h"

namespace city {
class City;
}

namespace campaign {

class PvePoints;
class PveView;

/// The chapter map and the stages behind it, which are explored card by card.
class Campaign {
public:
    Campaign(core::Context& context, player::Player& player, battle::Battles& battles, prebattle::Prebattle& prebattle,
             city::City& city);

    /// Each is empty unless it is on screen.
    engine::Ref<PvePoints> stageScreen() const;
    engine::Ref<PveView> chapterMap() const;

    Progress progress;

private:
    void bindExploration();
    void bindResults();
    void openMap(const core::route::ChapterMap& map);
    void openStage();

    core::Context& m_context;
    prebattle::Prebattle& m_prebattle;
    city::City& m_city;
    StageBattles m_battles;
    Sweeps m_sweeps;
    engine::Ref<PvePoints> m_stage;
    engine::Ref<PveView> m_map;
};

} // namespace campaign
