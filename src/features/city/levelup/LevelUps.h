#pragma once

#include <functional>
#include <optional>

#include "base/Signal.h"
#include "gui/Root.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace tables {
struct FeatureNotice;
}

namespace city {

/// The popups of a new level: the congratulation, and the notice of a feature that the level opens.
class LevelUps {
public:
    LevelUps(core::Context& context, player::Player& player);

    /// Shows the new-function popup if one is due, such as one that a scene change took away unanswered.
    void showFunOpenView();

    /// Between these, the popup counts from the level that the player had at the beginning.
    void beginSweep();
    void endSweep() { m_beforeLv.reset(); }

    /// Set by the tutorial: whether its guide to advancing skill cards is due. Asked on reaching level 10.
    std::function<bool()> isSkillCardGuideDue;
    /// The player has answered the notice that announces that guide.
    base::Signal<> skillCardGuideAccepted;
    /// The player has followed a new-function popup, which ends any pending return to another screen.
    base::Signal<> noticeFollowed;

private:
    void onLevelUp(int before, int after);
    void announceFirstFeature(int before, int after);
    void showUpGradew(int oldLevel, int newLevel);
    void closeUpGradeView();
    void showSkillCardNotice();
    const tables::FeatureNotice* dueNotice() const;

    core::Context& m_context;
    player::Player& m_player;
    std::optional<int> m_noticeLevel;
    std::optional<int> m_beforeLv;
    gui::Ref<gui::Root> m_upGradeView;
    gui::Ref<gui::Root> m_funOpenView;
    base::Connection m_onLevelUp;
    base::Connection m_onLogout;
};

} // namespace city
