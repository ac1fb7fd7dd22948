/*
 * Measures the popup that offers a newly gained piece of equipment to the heroes it fits, with
 * five heroes in its list. Outfitter prepares the account and picks the piece; its offer method
 * grants the piece through the server and taps the wear button to open the list. One process times
 * this, and another leaves the list open and counts the frames that allocate. Both check the popup
 * afterwards and fail if the list is not there.
 */
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "devserver/account/Grant.h"
#include "devserver/state.pb.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/quickequip/OneKeyTags.h"
#include "features/equipment/quickequip/OneKeyView.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"

namespace bench {
namespace {

constexpr int kHalfMinute = 1800; ///< In frames; a piece stays on offer for a minute.
// With the warm-up of 1800 frames this makes 3000, or 50 seconds, so the count ends before the
// offer's minute is over.
constexpr int kTwentySeconds = 1200;

/// Five heroes of one template stand on the campaign formation, so that a piece of their class fits all five: the
/// longest list of the popup.
struct Outfitter : Player {
    Outfitter()
        : Player({.level = 30, .edit = [](devserver::state::Account& account) {
                      const int first = account.heroes(0).generalid();
                      for (auto& hero : *account.mutable_heroes()) hero.set_generalid(first);
                  }}) {
        // All heroes share the first one's template by now, so its class stands for all of them.
        const int heroClass = tables().getGeneralDataByKey(account().heroes(0).generalid())->soldierType;
        for (const tables::Equipment& kind : tables().equipDataInfo()) {
            // The grade limit matches the account's level of 30. The first match is enough.
            if (kind.fits(heroClass) && kind.openGrade <= 30) {
                piece = kind.id;
                break;
            }
        }
    }

    equipment::OneKeyView& popup() { return game().feature<equipment::Equipment>().oneKeyView(); }
    void offer() {
        // Clears what an earlier offer left open, so that each call starts from the same state.
        popup().closeAll();
        devserver::Grant(server().context(), account()).add(proto::award::ARMING, 1, piece).push(socket().session());
        // The pushed piece has to reach the game before there is a button to tap.
        frames(2);
        tap(equipment::tag::onekey::kWear);
    }

    int piece = 0;
};

double build() {
    Outfitter player;
    const double time = buildTime(player, [&] { player.offer(); });
    // Checked after the timing, so that a list which failed to open cannot pass for a fast build.
    if (!player.popup().heroView() || player.popup().heros().size() < 5) throw base::Failure("no list of five heroes");
    return time;
}

double idleFrames() {
    Outfitter player;
    player.offer();
    const double frames = idleAllocations(player, kHalfMinute, kTwentySeconds).framesWithAny;
    if (!player.popup().heroView()) throw base::Failure("the popup closed");
    return frames;
}

} // namespace

void measureQuickEquip(Report& report) {
    report.add("building the quick-equip popup with five heroes listed", inFreshProcess(build), 50, " ms");
    report.add("frames of the open quick-equip popup that allocate", inFreshProcess(idleFrames), 0, "",
               fmt::format("in {} frames", kTwentySeconds));
}

} // namespace bench
