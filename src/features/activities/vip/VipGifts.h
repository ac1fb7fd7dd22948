#pragma once

#include "base/Connection.h"
#include "engine/Ref.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace activities {

class GiftInfo;
class VipHost;

/// The panel of the VIP levels and their gifts, which the gift store keeps.
class VipGifts {
public:
    static constexpr int kClaimable = 2, kClaimed = 3;

    VipGifts(core::Context& context, player::Player& player, GiftInfo& gifts);
    ~VipGifts();

    core::Context& context;
    player::Player& player;
    GiftInfo& gifts;

    void sendGet(int giftId);

    void create();
    /// Empty while the panel is not open.
    engine::Ref<VipHost> view() const;

private:
    engine::Ref<VipHost> m_view;
    base::Connection m_onLogout;
    base::Connection m_onGifts;
    base::Connection m_onUpdate;
};

} // namespace activities
