#pragma once

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace challenges {

/// The underground's store, which the tower and the expedition share: its goods are paid in spar.
void openSparStore(core::Context& context, const player::Player& player);

} // namespace challenges
