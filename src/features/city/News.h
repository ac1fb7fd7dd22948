#pragma once

#include <functional>
#include <string>

#include "base/Signal.h"

namespace city {

/// What other features have to say on the city's buildings and buttons.
struct News {
    bool hasTreasureBox = false;
    bool hasGiftBox = false;
    bool hasFirstTopUpGift = false;
    bool hasTimingShop = false;
    bool hasWorldBoss = false;
    bool is7DayHuodongOpen = false; ///< Read when the city is built.

    bool isStoreRefreshed = false;
    bool isArenaStoreRefreshed = false;
    bool isSignInOpen = false;
    bool hasOpenServerPrize = false;
    bool isOnlineAwardReady = false;
    /// A chat message has come while no chat panel was open.
    bool hasChatNews = false;

    std::string timingShopTime;
    std::string onlineAwardTime;
    std::string worldBossTime = "30：00";
};

/// The news of this login. Whoever writes to it raises `changed`.
struct NewsBoard : News {
    /// Whether the friends button wears its badge, asked at every redraw of the city's badges.
    std::function<bool()> friendStamina;
    /// Whether a bought growth fund has a level reward due, asked at every redraw of the city's badges: it reads the
    /// daily list, so it answers true only while that list is held.
    std::function<bool()> growFundPrize;
    base::Signal<> changed;
    /// Only the text of a countdown has moved, every second while one runs: the buttons and badges stand.
    base::Signal<> clocksChanged;
};

} // namespace city
