#pragma once

#include <vector>

#include "base/Connection.h"
#include "widgets/MyPanel.h"

namespace activities {

class ActiveAwardLayer;
class DailyTasks;
class NewAchievementView;

/// The daily tasks panel: the activity page and the achievements page, switched by two buttons on its side bar. Both
/// pages are built as it opens and follow the replies while it stays open, whichever is in front.
class ActiveView : public widgets::MyPanel {
public:
    static constexpr int kActivityPage = 0, kAchievementsPage = 1;

    ActiveView(engine::Engine& engine, DailyTasks& daily);
    ~ActiveView() override;

    /// Brings a page to the front.
    void Btncallbacck(int page);
    int shownPage() const { return m_shownPage; }
    /// The page buttons in the order made: the activity page's, then the achievements page's.
    const std::vector<gui::Ref<gui::Widget>>& btnArr() const { return m_btnArr; }
    gui::Ref<ActiveAwardLayer> page1() const { return m_page1; }
    gui::Ref<NewAchievementView> page2() const { return m_page2; }
    void updateRedSpot();

protected:
    void entered() override;

private:
    void initAchievementFun(gui::Widget& view);
    gui::Ref<gui::Widget> createBtn(int titleText, int page);
    void BtnState(int tag);

    DailyTasks& m_daily;
    std::vector<gui::Ref<gui::Widget>> m_btnArr;
    gui::Ref<ActiveAwardLayer> m_page1;
    gui::Ref<NewAchievementView> m_page2;
    int m_shownPage = kActivityPage;
};

} // namespace activities
