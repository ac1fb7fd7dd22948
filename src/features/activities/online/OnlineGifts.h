#pragma once

#include <optional>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "protocol/gift.pb.h"

namespace core {
struct Context;
}
namespace city {
class City;
}
namespace player {
class Player;
}

namespace activities {

class GiftInfo;
class OnlineAwardView;

/// The gifts for time spent in the game, numbered 9 to 14 and taken in that order. Each waits out a cooldown of its
/// own number, which the server starts and counts; the current one is the first not yet taken.
class OnlineGifts {
public:
    static constexpr int kFirst = 9, kLast = 14;
    static constexpr int kReady = 0, kClaimed = 1;
    /// The one-second event that tells the city how long the current gift still waits.
    static constexpr auto kTickerKey = "OnlineRed";

    OnlineGifts(core::Context& context, player::Player& player, city::City& city, GiftInfo& gifts);
    ~OnlineGifts();

    /// The number of an online gift; none for another box or a number that is not one.
    static std::optional<int> numberOf(const proto::gift::BoxGPB& box);

    std::optional<proto::gift::BoxGPB> curItem;
    std::optional<proto::gift::BoxGPB> nextItem;
    /// A request that the current wait is over is on its way.
    bool IsupdateGiftBool = false;

    void setCurAward();
    std::optional<int> getCurIndex() const;
    /// The current gift's wait has run out: asks the server to make it ready, once until it answers.
    void updateGift();
    /// The gifts have changed: chooses the current one again and redraws the window.
    void revUpdate();
    /// Takes the current gift, and starts the wait of the next.
    void claim();
    /// Seconds that the current gift still waits; none without a current gift or its cooldown.
    std::optional<double> timeLeft() const;

    /// Works out the online gift's dot and keeps the city's countdown running while there is a current gift.
    void updateRedSpotDataByOnline();

    /// The city stops drawing the gift as ready.
    void cleanCityEffect() { tellCity({}, false); }

    void create();
    /// Empty while the window is not open.
    engine::Ref<OnlineAwardView> view() const;

private:
    /// One tick of the city's countdown; false ends it.
    bool tick();
    void tellCity(std::string time, bool isReady);
    void reset();

    core::Context& m_context;
    player::Player& m_player;
    city::City& m_city;
    GiftInfo& m_gifts;
    std::optional<int> m_tickedGift; ///< The gift whose wait the countdown watches.
    engine::Ref<OnlineAwardView> m_view;
    base::Connection m_onLogout;
    base::Connection m_onRefusal;
    base::Connection m_onBoxes;
    base::Connection m_onUpdates;
};

} // namespace activities
