#pragma once

#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "protocol/gift.pb.h"
#include "widgets/Popup.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace activities {

/// What the first top-up brings, in a row of icons, the first under fireworks. It has nothing to claim: the server
/// grants the reward with the top-up itself.
class ShouchongGiftView : public widgets::Popup {
public:
    static constexpr float kIconStep = 90;
    static constexpr auto kFireworks = "ef_jiesuanyanhuo";

    ShouchongGiftView(engine::Engine& engine, core::Context& context);
};

/// The first top-up box of the box list, and whether the city offers its window.
class FirstTopUp {
public:
    static constexpr int kUnclaimed = 0, kClaimed = 1;

    /// The first box of the first top-up's type in the list; none without a list or such a box.
    static std::optional<proto::gift::BoxGPB> getGift(const std::optional<std::vector<proto::gift::BoxGPB>>& boxes);
    /// Until the player has paid anything, or while the box is listed and not claimed.
    static bool checkHasGift(const player::Player& player, const std::optional<proto::gift::BoxGPB>& box);
};

} // namespace activities
