#pragma once

#include "base/Signal.h"
#include "player/RedDot.h"

namespace core {
struct Context;
}
namespace proto::chooseCard {
class STCGetInfo;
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

    /// Screens redraw their badges.
    base::Signal<> updateRedSpot;

private:
    void put(RedDot dot, bool lit);
    void updateRedSpotDataByGeneral();
    void updateRedSpotDataBySkillCard();
    void updateRedSpotDataByDrawCard(const proto::chooseCard::STCGetInfo& draws);

    core::Context& m_context;
    Player& m_player;
    base::Connection m_onCards;
    base::Connection m_onMail;
};

} // namespace player
