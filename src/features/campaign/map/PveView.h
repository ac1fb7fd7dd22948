#pragma once

#include <map>
#include <string>

#include "features/campaign/Progress.h"
#include "gui/Button.h"
#include "tables/Stage.h"
#include "widgets/Popup.h"

namespace widgets {
class MyPageView;
}

namespace campaign {

/// The chapter map: a page for each chapter reached, with its stages and the portal to an open hidden stage.
class PveView : public widgets::Popup {
public:
    PveView(engine::Engine& engine, Progress& progress);

    /// Each page's map is named "map_" and its chapter; a stage button by its total id.
    gui::Ref<widgets::MyPageView> pageView() const { return m_pageView; }
    void closeFun();

protected:
    void entered() override;

private:
    int chaptersReached() const;
    int defaultPage() const;
    gui::Ref<gui::Widget> createMap(const tables::Chapter& chapter);
    void setUpStage(const gui::Ref<gui::Widget>& map, const tables::Chapter& chapter, int number);
    void placeArrows();
    /// The building animations, each on the button that took it last.
    void showBuildings();
    void addPortal(gui::Widget& stages, const tables::Chapter& chapter);
    void enterBtn(int totalId);
    void showTitle(int page);
    void showTimesLeft();
    bool isOpen(const HiddenStage& hidden) const;

    Progress& m_progress;
    core::Context& m_context;
    gui::Ref<widgets::MyPageView> m_pageView;
    std::map<int, gui::Ref<gui::Widget>> m_portals; ///< By chapter.
    struct Building {
        gui::Ref<gui::Button> button;
        const tables::Stage* stage;
    };
    std::map<std::string, Building> m_commonBuild; ///< By animation.
};

} // namespace campaign
