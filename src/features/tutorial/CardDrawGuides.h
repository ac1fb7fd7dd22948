#pragma once

#include "features/tutorial/GuideManager.h"
#include "features/tutorial/Screens.h"

namespace tutorial {

/// The guides that the server starts after the tutorial's stage: a first draw at the altar, then the first rewards of
/// the daily tasks, ending on the daily list.
class CardDrawGuides {
public:
    CardDrawGuides(core::Context& context, GuideManager& manager, const Screens& screens);
    CardDrawGuides(const CardDrawGuides&) = delete;

private:
    Script guideChooseCard();

    bool altarBuilding();
    bool drawBook();
    bool drawResult();

    core::Context& m_context;
    GuideManager& m_manager;
    Screens m_screens;
};

} // namespace tutorial
