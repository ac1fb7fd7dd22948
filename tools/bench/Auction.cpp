/*
 * Measures how long the auction house takes to draw its pages, its list of bids and its
 * new-listing dialog, and how the developer panel compares, and counts the idle frames of both
 * that allocate. Player prepares the account and the server's listings before any page opens, so
 * the views meet their fullest contents. Each function brings the game to the state before the
 * step, times that step alone and throws if the result is too small to be worth a figure.
 * measureAuction() runs each of them in a fresh process and reports it with its limit.
 */
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Social.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "devserver/state.pb.h"
#include "features/auction/AHSellItemViewTags.h"
#include "features/auction/AHView.h"
#include "features/auction/AHViewTags.h"
#include "features/auction/AuctionHouse.h"
#include "features/devpanel/DeveloperPanel.h"
#include "widgets/MyPanel.h"

namespace bench {
namespace {

/// Far more cards than a collection holds, all of them listable.
constexpr int kListableCards = 200;
// The cards' own ids run from here to 66199. They are distinct, while the template ids below
// repeat.
constexpr int kFirstCard = 66000;

/// The auction house with six own listings, a bid on every listing that takes bids and a full card list to offer.
struct Player : bench::Player {
    // Without own listings the sell slots stay empty, which the new-listing dialog needs.
    explicit Player(bool ownListings = true)
        : bench::Player({.level = 45, .edit = [](devserver::state::Account& account) {
                             account.mutable_member()->set_gold(1'000'000);
                             account.mutable_member()->set_silvercoin(1'000'000);
                             for (int card = 0; card < kListableCards; ++card) {
                                 auto& arming = *account.add_armings();
                                 arming.set_id(kFirstCard + card);
                                 // Template, grade and star cycle with different lengths to mix
                                 // the cards: card 5 gets template 506, grade 5 and star 3.
                                 arming.set_armingid(501 + card % 8);
                                 arming.set_type(proto::arming::SKILL_CARD);
                                 arming.set_grade(4 + card % 4);
                                 arming.set_star(1 + card % 3);
                             }
                         }}) {
        // The base constructor has run by now, so the server's house exists and is changed in
        // place. It must hold at least as many listings as there are sell slots, since they are
        // taken over by index.
        auto& listings = *server().features().auctionHouse.house().mutable_listings();
        for (int own = 0; own < (ownListings ? auction::AuctionHouse::kSellSlotCnt : 0); ++own) {
            auto& listing = listings[own];
            listing.set_sellerid(account().id());
            listing.mutable_item()->set_sellermembername(account().member().name());
        }
        for (auto& listing : listings) {
            // The loop above has to come first: only with the seller ids set are the player's own
            // listings passed over here.
            if (listing.sellerid() == account().id() || listing.item().floorprice() == -1) continue;
            listing.add_bidders(account().id());
        }
    }

    auction::AuctionHouse& feature() { return game().feature<auction::AuctionHouse>(); }
    void open() {
        // The view is removed first so that every call builds the page from nothing.
        if (const auto view = feature().view()) view->removeFromParent();
        frames();
        context().navigator.go(core::route::AuctionHouse{});
    }
};

double buyPageBuild() {
    Player player;
    const double time = buildTime(player, [&] { player.open(); });
    // Six rows make a full page. With fewer, the time would flatter the page.
    if (!player.feature().view() || player.feature().view()->goodsRows().size() != 6) {
        throw base::Failure("the buy page does not fill");
    }
    return time;
}

double sellPageBuild() {
    Player player;
    player.open();
    // The opening and its second of frames lie outside the timed part, which covers the redrawing
    // of the sell page.
    player.wait(1);
    const double time = buildTime(player, [&] { player.feature().view()->updateSellView(); });
    // Slots count from 1, so a card in slot 6 shows that the last one is filled.
    if (!player.feature().view()->slotCard(6)) throw base::Failure("the sell page does not fill");
    return time;
}

double myBidsBuild() {
    Player player;
    player.open();
    player.wait(1);
    // The bids are asked for and given a second before the timing starts, so the figure is for
    // drawing them and not for fetching them.
    player.feature().getMyAuctionGoods();
    player.wait(1);
    const double time = buildTime(player, [&] { player.feature().view()->updateAuctionList(); });
    if (player.feature().view()->auctionRows().size() < 10) throw base::Failure("the bids are too few");
    return time;
}

/// The new-listing dialog over an empty slot, with every listable card of the collection.
double listingBuild() {
    Player player(false);
    player.open();
    player.wait(1);
    player.tapNode(player.feature().view()->get(auction::tag::kSellTab));
    player.wait(1);
    const double time = buildTime(player, [&] {
        const auto view = player.feature().view();
        // A dialog still open from an earlier pass is closed by its back button, so that the tap
        // below meets the empty slot.
        if (view->isShowingSellItem()) view->sellItemView()->get(auction::listing::tag::kBack)->fire();
        player.tapAt(support::Driver::centreOf(view->slotCard(1)));
    });
    // A shorter list would mean that some of the prepared cards were not offered, and the reported
    // count would be wrong.
    if (player.feature().view()->myCardRows().size() < kListableCards) throw base::Failure("the card list is short");
    return time;
}

Allocations idleBuyPage() {
    Player player;
    player.open();
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

double developerPanelBuild() {
    // The qualified name picks the plain bench player, as the struct above hides it here. The
    // panel needs no cards or listings, only its switch.
    bench::Player player({.level = 30, .switches = {.sdkMode = 0, .developerPanel = true}});
    return buildTime(player, [&] {
        if (const auto panel = player.game().feature<devpanel::DeveloperPanel>().panel()) panel->removeFromParent();
        player.context().navigator.go(core::route::DeveloperPanel{});
    });
}

Allocations idleDeveloperPanel() {
    bench::Player player({.level = 30, .switches = {.sdkMode = 0, .developerPanel = true}});
    player.context().navigator.go(core::route::DeveloperPanel{});
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

} // namespace

void measureAuction(Report& report) {
    report.add("opening the auction house on a full page", inFreshProcess(buyPageBuild), 50, " ms");
    report.add("drawing six own listings", inFreshProcess(sellPageBuild), 50, " ms");
    report.add("drawing the bids on every listing", inFreshProcess(myBidsBuild), 50, " ms");
    report.add(fmt::format("opening a new listing with {} cards to offer", kListableCards),
               inFreshProcess(listingBuild), 50, " ms");
    const Allocations idle = inFreshProcess(idleBuyPage);
    // The limit is 0, so a single idle frame that allocates already exceeds it. The total goes
    // along as a note, to tell one stray allocation from a steady stream.
    report.add("frames of the idle auction house that allocate", idle.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", idle.total, kIdleFrames));
    report.add("opening the developer panel", inFreshProcess(developerPanelBuild), 50, " ms");
    const Allocations panel = inFreshProcess(idleDeveloperPanel);
    report.add("frames of the idle developer panel that allocate", panel.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", panel.total, kIdleFrames));
}

} // namespace bench
