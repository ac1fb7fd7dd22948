#pragma once

#include "base/Connection.h"
#include "gui/Widget.h"

namespace gui {
class ScrollView;
}

namespace activities {

class DailyTasks;

/// The daily activity page: the day's activities with the points each gives, the points gathered (up to 100), the
/// six reward tiers of the gift level, the claim of a reached tier and the raise of the gift level.
class ActiveAwardLayer : public gui::Widget {
public:
    static constexpr float kActivityRow = 45;
    static constexpr float kTierRow = 105;
    static constexpr int kTierRows = 6;
    static constexpr float kTierIconStep = 60;
    static constexpr float kTierIconScale = 0.7f;

    ActiveAwardLayer(engine::Engine& engine, DailyTasks& daily);

    /// The header, the level-up button and the activity rows.
    void init();
    void refreshItem();
    /// The tiers and the claim button.
    void refreshAward();
    /// The page came to the front.
    void shown();

    gui::Ref<gui::Widget> claimButton() const { return m_claim; }

protected:
    void entered() override;

private:
    void getAward();
    void getLevel();

    DailyTasks& m_daily;
    gui::Ref<gui::ScrollView> scrollView1;
    gui::Ref<gui::ScrollView> scrollView2;
    gui::Ref<gui::Widget> m_claim;
    gui::Ref<gui::Widget> m_levelUp;
};

/// The popup that raises the activity gift level, which must exist above the present one.
void openActiveLevelLayer(DailyTasks& daily);

} // namespace activities
