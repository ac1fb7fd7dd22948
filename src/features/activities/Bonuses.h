#pragma once

#include <optional>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/activities/online/OnlineGifts.h"
#include "features/activities/vip/VipGifts.h"

namespace core {
struct Context;
}
namespace city {
class City;
}
namespace gui {
class Root;
}
namespace player {
class Player;
}

namespace activities {

class GiftInfo;

/// The rewards for staying and paying, over the gift store's boxes and VIP gifts: the online-time gifts, the first
/// top-up's window and the VIP privileges.
class Bonuses {
public:
    Bonuses(core::Context& context, player::Player& player, city::City& city, GiftInfo& gifts);

    core::Context& context;
    player::Player& player;
    city::City& city;
    GiftInfo& gifts;

    OnlineGifts online;
    VipGifts vip;

    /// The first top-up's box of the box list; none before it or without one.
    std::optional<proto::gift::BoxGPB> firstTopUpBox() const;
    void openFirstTopUp();

private:
    void updateTopUpNews();

    engine::Ref<gui::Root> m_firstTopUp;
    base::Connection m_onLogout;
    base::Connection m_onMember;
    base::Connection m_onBoxes;
    base::Connection m_onClaimed;
};

} // namespace activities
