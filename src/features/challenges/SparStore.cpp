/*
 * Opens the shared store screen with the kind, title and currency of the spar store.
 */
#include "features/challenges/SparStore.h"

#include "core/Context.h"
#include "core/routes/Inventory.h"
#include "player/Player.h"
#include "protocol/awardType.pb.h"

namespace challenges {

void openSparStore(core::Context& context, const player::Player& player) {
    constexpr int kExpeditionStore = 4, kStoreTitle = 6003084;
    // The lambda reads the balance at each call rather than once here. It holds the player by
    // reference, so the player must outlive the store's use of it.
    context.navigator.go(core::route::Store{.kind = kExpeditionStore,
                                            .titleTexts = {kStoreTitle},
                                            .currency = [&player] { return player.member.soul; },
                                            .currencyAward = proto::award::SPAR});
}

} // namespace challenges
