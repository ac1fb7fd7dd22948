#pragma once

#include <optional>
#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/challenges/Neighbours.h"
#include "protocol/activeEctype.pb.h"

namespace gui {
class Label;
class Root;
} // namespace gui
namespace widgets {
class MyPanel;
}

namespace challenges {

/// The two activity instances: the popup that offers them and the picker of a difficulty, then its battle.
class Instances {
public:
    static constexpr int kLeft = 1, kRight = 2;
    static constexpr int kStamina = 6;
    static constexpr int kFormation = 4;

    struct Target {
        int id = 0;
        int difficulty = 0;
    };

    Instances(core::Context& context, player::Player& player, battle::Battles& battles,
              prebattle::Prebattle& prebattle);

    /// Each is empty unless it is open.
    engine::Ref<gui::Root> popup() const;
    engine::Ref<widgets::MyPanel> picker() const;

    /// That of a side: the list's first record is the left instance's, the second the right one's. Null before the
    /// list has come, and for a side that it lacks.
    const proto::activeEctype::ActiveEctypeGPB* record(int id) const;

    core::Context& context;
    player::Player& player;

    /// As the server last said: the left instance first.
    std::vector<proto::activeEctype::ActiveEctypeGPB> data_ActiveInfo;
    /// The side chosen last; a logout leaves it.
    int side = kLeft;
    /// The tag of the popup's button that opened the picker, which names the battle's level for the reports; none
    /// when the hub opened it.
    std::optional<int> monsterType;
    std::optional<Target> data_Active;

private:
    void bindReplies();
    void openPopup();
    void wirePopup();
    void wireSide(int id);
    bool isClosed(int id) const;
    bool isExhausted(int id) const;
    engine::Ref<gui::Label> statusLabel(int id) const;
    void showStatus();
    void showExhausted();
    void showDrops(int id, bool shown);
    void openPicker(std::optional<int> button);
    void fillPicker();
    void choose(int difficulty);
    double cooldownLeft(int id) const;

    battle::Battles& m_battles;
    prebattle::Prebattle& m_prebattle;
    engine::Ref<gui::Root> m_popup;
    engine::Ref<widgets::MyPanel> m_picker;
    base::Connection m_onLogout;
};

} // namespace challenges
