#pragma once

#include "core/routes/City.h"
#include "gui/Tag.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace city {

/// Each value is the tag of the building's widget.
enum class Building {
    Arena = 1233,
    TrialHall = 1234,
    Altar = 1235,
    Instances = 1237,
    Gate = 1238,
    Tower = 2640,
    Store = 2643,
    AuctionHouse = 3051,
    Mailbox = 4082,
    TreasureBox = 5052,
};

constexpr gui::Tag tagOf(Building building) {
    return gui::Tag{static_cast<int>(building)};
}

/// Where the city's buildings, buttons and entry codes lead.
class Doors {
public:
    Doors(core::Context& context, player::Player& player) : m_context(context), m_player(player) {}

    bool isOpen(Building building) const;
    /// A locked one only says when it opens.
    void enter(Building building) const;
    /// By the function id of an overlay button.
    void openFunction(int openId) const;
    void open(core::route::CityEntry entry) const;
    void openWorldBoss() const;

private:
    void enterCampaign() const;
    /// Tells the server which mode is being entered, and keeps further taps away while it opens.
    void announceMode(int functionID) const;
    template <class Route>
    void go(Route route = {}) const;

    core::Context& m_context;
    player::Player& m_player;
};

/// The function ids of the overlay's buttons, which differ from the server's names for the same numbers.
namespace button {
constexpr int kHeroes = 5;
constexpr int kActivities = 10;
constexpr int kFriends = 13;
constexpr int kSettings = 15;
constexpr int kBag = 14;
constexpr int kOnlineAward = 16;
constexpr int kOpenServer = 17;
constexpr int kGuild = 18;
constexpr int kFormation = 21;
constexpr int kSkillCards = 23;
constexpr int kDailyTasks = 36;
} // namespace button

} // namespace city
