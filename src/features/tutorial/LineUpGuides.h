#pragma once

#include "base/Connection.h"
#include "features/tutorial/GuideManager.h"
#include "features/tutorial/Screens.h"

namespace tutorial {

/// The guide that drags a second hero into the campaign's formation on its second stage, and the one that leads
/// through a first arena challenge to the arena's store.
class LineUpGuides {
public:
    LineUpGuides(core::Context& context, GuideManager& manager, const Screens& screens);
    LineUpGuides(const LineUpGuides&) = delete;

    /// Brings the arena's guide to the city, where it begins, unless the city is shown.
    void toGuideView();

private:
    Script guideUpGenGeneralLineUp();
    Script guideArena();

    bool isSecondHeroDue() const;
    bool dragSecondHero();
    bool leaveTeamView();
    bool arenaHub();
    bool rankRise();
    /// Asks for the arena's formation, once.
    void initLineUp();

    core::Context& m_context;
    GuideManager& m_manager;
    Screens m_screens;

    int m_lineI = 0; ///< The cell that the hero is dragged to; 0 outside the drag.
    gui::Ref<gui::Widget> m_frame;
    bool m_isSend = false;
    bool m_isLineUpAnswered = false;
    base::Connection m_onLineUp;
    base::Connection m_onLogout;
};

} // namespace tutorial
