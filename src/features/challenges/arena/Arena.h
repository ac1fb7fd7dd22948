#pragma once

#include <optional>
#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/challenges/Neighbours.h"
#include "protocol/pvp.pb.h"

namespace activities {
class AchievementTips;
}
namespace city {
struct NewsBoard;
}
namespace formation {
class Formation;
}
namespace gui {
class Widget;
}
namespace inventory {
class TimingShop;
}
namespace widgets {
class MyPanel;
class MyTitleListView;
} // namespace widgets

namespace challenges {

class ArenaView;

constexpr int kArenaFormation = 2;

/// The ranked duels: what the server says of the player's place, the screen that shows it, and the battles.
class Arena {
public:
    static constexpr int kOpponents = 3;

    /// What the arena hears from beside it: the formation screen's close, and the stores' clocks and badges; and the
    /// achievement toasts that wait for it.
    struct Neighbours {
        formation::Formation& formation;
        const inventory::TimingShop& shopClock;
        city::NewsBoard& news;
        activities::AchievementTips& tips;
    };

    Arena(core::Context& context, player::Player& player, battle::Battles& battles, prebattle::Prebattle& prebattle,
          Neighbours neighbours);

    /// Empty unless it is on screen.
    engine::Ref<ArenaView> view() const;
    engine::Ref<widgets::MyTitleListView> records() const;
    /// The live matching panel, while the server seeks an opponent.
    engine::Ref<gui::Widget> matching() const;
    /// The notice that the server shows in answer to a request to spectate, while it is open.
    engine::Ref<widgets::MyPanel> spectating() const;

    void CTSGetPvpInfo();
    /// The opponent at 1 to 3; nothing happens for an empty place.
    void choose(int curind);
    void refreshOpponents();
    void resetCount();
    void openRules();
    void Leaderboard();
    void BattleRecord();
    /// Asks to watch an arena battle; the server starts it when it likes.
    void CTSLookVideo();
    /// The arena store's goods have been renewed since its list last came.
    bool isStoreRefreshed() const;

    core::Context& context;
    player::Player& player;
    activities::AchievementTips& tips;

    // What the server has said, from the login to the logout.
    std::optional<proto::pvp::STCGetPvpInfo> data_PvpInfo;
    std::vector<proto::pvp::OpponentInfo> data_curOps;
    /// The best rank before the last duel, while that duel beat it and the screen has not shown it.
    std::optional<int> oldRank;
    int curind = 0;
    /// A replay is on: the records list opens again on return.
    bool isShow = false;
    /// The popup of the last rise of the best rank, while it is open.
    engine::Ref<widgets::MyPanel> rankUp;

private:
    void bindDuels();
    void bindRankings();
    /// Live matching and spectating, both of which the server starts.
    void bindLive();
    void open();
    /// Opens or closes the matching panel as the server's answer to a match request says.
    void showMatching(bool isSeeking);
    void revSTCAttack(const proto::pvp::STCAttack& reply);
    void revSTCGetVideo(const proto::pvp::STCGetVideo& reply);
    void revSTCGetVideos(const proto::pvp::STCGetVideos& reply);
    void revSTCGetRanks(const proto::pvp::STCGetRanks& reply);
    void pvpAttackCallBack(const proto::pvp::STCStart& push);
    void revSTCStartVideo(const proto::pvp::STCStartVideo& push);

    battle::Battles& m_battles;
    prebattle::Prebattle& m_prebattle;
    const inventory::TimingShop& m_shopClock;
    engine::Ref<ArenaView> m_view;
    engine::Ref<widgets::MyTitleListView> m_records;
    engine::Ref<gui::Widget> m_matching;
    engine::Ref<widgets::MyPanel> m_spectating;
    base::Connection m_onLogout;
    base::Connection m_onCooldown;
    base::Connection m_onPrebattleClosed;
    base::Connection m_onLineUpClosed;
    base::Connection m_onNews;
};

} // namespace challenges
