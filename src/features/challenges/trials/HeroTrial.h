#pragma once

#include <map>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/challenges/Neighbours.h"
#include "protocol/trial.pb.h"

namespace gui {
class Root;
class Widget;
} // namespace gui
namespace widgets {
class MyPanel;
}
namespace tables {
struct HeroTrial;
}

namespace challenges {

/// The three hero trials: the popup with a card for each, the difficulty panel of one, then its battle.
class HeroTrial {
public:
    HeroTrial(core::Context& context, player::Player& player, battle::Battles& battles,
              prebattle::Prebattle& prebattle);

    /// Each is empty unless it is open.
    engine::Ref<gui::Root> popup() const;
    engine::Ref<widgets::MyPanel> showChose() const;

    /// Null before the list has come, and for a trial that it lacks.
    const proto::trial::TrialGPB* record(int trialType) const;

    core::Context& context;
    player::Player& player;

    /// As the server last said, by trial type; empty until the first list.
    std::map<int, proto::trial::TrialGPB> m_heroTrial;
    /// The settings row of the trial chosen last.
    const tables::HeroTrial* info = nullptr;
    /// Its trial type, which is also its formation type and its cooldown id.
    int type = 0;
    /// The tier chosen last, 1 to 6.
    int difficulty = 0;
    /// A trial battle has started: the popup's next opening reopens that trial's panel.
    bool isFight = false;

private:
    void bindReplies();
    void openPopup();
    void buildCards();
    void redrawCards();
    void startCountdown(const tables::HeroTrial& row);
    void showHint(const tables::HeroTrial& row, const gui::Widget& figure, bool shown);
    void openPanel(const tables::HeroTrial& row);
    void fillPanel();
    void choose(int tier);
    double cooldownLeft() const;
    void reset();

    battle::Battles& m_battles;
    prebattle::Prebattle& m_prebattle;
    engine::Ref<gui::Root> m_popup;
    engine::Ref<widgets::MyPanel> m_panel;
    engine::Ref<gui::Root> m_hint;
    base::Connection m_onLogout;
};

} // namespace challenges
