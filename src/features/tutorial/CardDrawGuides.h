#pragma once

#include "base/Connection.h"
#include "features/tutorial/GuideManager.h"
#include "features/tutorial/Screens.h"
#include "player/Records.h"

namespace tutorial {

/// The guides that the server starts after the tutorial's stage: a first draw at the altar, then the first rewards of
/// the daily tasks, ending on the daily list.
class CardDrawGuides {
public:
    CardDrawGuides(core::Context& context, GuideManager& manager, const Screens& screens);
    CardDrawGuides(const CardDrawGuides&) = delete;

private:
    Script guideChooseCard();
    Script guideGetGradeAward();

    /// Waits for what the player may bring about, with the screens' gates open.
    bool waitInTheOpen();
    bool altarBuilding();
    bool drawBook();
    bool drawResult();
    /// Finds the hero that the equipment lesson of the grade award would have been about.
    void PrepareGeneralData();
    bool activityPoints();
    bool firstAchievement();
    bool toDailyList();

    core::Context& m_context;
    GuideManager& m_manager;
    Screens m_screens;
    player::HeroPtr m_curGen;
    base::Connection m_onLogout;
    base::Connection m_onTiers;
};

} // namespace tutorial
