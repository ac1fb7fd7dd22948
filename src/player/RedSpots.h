#pragma once

#include "base/Signal.h"
#include "player/RedDot.h"

namespace core {
struct Context;
}

namespace player {

class Player;

/// Works out which red dots are lit, and says when they may have changed. The dots of gifts, achievements and the
/// online gift are set by the features that keep those.
class RedSpots {
public:
    RedSpots(core::Context& context, Player& player);

    bool isLit(int code) const;
    /// Also keeps the dots that sum up others.
    void set(RedDot dot, bool lit);

    /// Works out the free-draw dots from the draw state, and keeps one countdown running while a draw waits for its
    /// free time.
    void updateRedSpotDataByDrawCard();

    /// Screens redraw their badges.
    base::Signal<> updateRedSpot;

private:
    void put(RedDot dot, bool lit);
    void updateRedSpotDataByGeneral();
    void updateRedSpotDataBySkillCard();

    core::Context& m_context;
    Player& m_player;
    base::Connection m_onCards;
    base::Connection m_onMail;
    base::Connection m_onDraws;
};

} // namespace player
