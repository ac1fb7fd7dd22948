#pragma once

#include <optional>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/challenges/Neighbours.h"
#include "protocol/battle.pb.h"
#include "protocol/worldBoss.pb.h"

namespace city {
class City;
class MainScene;
} // namespace city
namespace gui {
class Label;
}

namespace challenges {

class WordBossView;

/// The boss that all players fight during its event: the time left, which the city's button shows, the wait between
/// attacks, the requests to open the screen once the boss is known, and the screen itself.
class WorldBoss {
public:
    WorldBoss(core::Context& context, player::Player& player, battle::Battles& battles, prebattle::Prebattle& prebattle,
              city::City& city);

    /// Empty unless it is open.
    engine::Ref<WordBossView> view() const;

    void sendGetWordBossInfo();
    /// Opens the screen on the running scene, in place of an open one; it asks for the boss at once.
    void create();
    void close();

    /// Each refuses with a toast what the wait forbids or does not need.
    void attack();
    void clearCooldown();
    /// 1 pays diamonds, 2 gold coins; each asks first.
    void boost(int type);
    void setAutoClear(bool on);

    core::Context& context;
    player::Player& player;

    /// In the running event, counted down here; 0 when there is none.
    int remainSeconds = 0;
    /// Before the next attack; 0 or less lets it go.
    int coolTime = 0;
    /// Clears the wait whenever one starts on the screen.
    bool checkBoxState = false;
    /// The city's button asks to open the screen when the boss is known.
    bool isOpen = false;
    /// The same after a battle with the boss, until the screen is closed or the event is over.
    bool isBattleResult = false;
    std::optional<proto::worldBoss::STCGetBoss> bossInfo;
    /// Of the last attack, for its battle.
    std::optional<proto::battle::STCBattleStep> step;

private:
    friend class WordBossView;

    void bindReplies();
    void getBossCallBack(const proto::worldBoss::STCGetBoss& reply);
    void updateRemainTime();
    void showButton(bool shown);
    void writeRemainTime();
    /// On the city: a reply may come before the city that a battle returns to.
    void openOnCity();
    void startCooldown();
    void stopCooldown();
    void reset();

    battle::Battles& m_battles;
    prebattle::Prebattle& m_prebattle;
    city::City& m_city;
    engine::Ref<WordBossView> m_view;
    engine::Ref<city::MainScene> m_labelHub;
    engine::Ref<gui::Label> m_timeLabel; ///< The city's, on the button.
    base::Connection m_remainSecondsID;
    base::Connection m_scheduleID;
    bool m_opensOnArrival = false;
    base::Connection m_onArrival;
    base::Connection m_onLeaving;
    base::Connection m_onLogout;
};

} // namespace challenges
