/*
 * Shows the campaign from the chapter maps through stages, event cards and boss talks to the
 * sweep. Most pages log in through an Explorer at a given furthest stage, adjust the stage's
 * record if need be, and then enter it. That order matters: the record is changed after the login
 * and before the stage is entered. The maps log in by themselves with an edited account.
 */
#include <fmt/format.h>

#include "../Pages.h"
#include "devserver/Context.h"
#include "devserver/state.pb.h"
#include "features/campaign/stage/StageTags.h"
#include "player/Player.h"
#include "support/Explorer.h"

namespace gallery {
namespace {

using namespace proto::pve;
using support::Driver;
using support::Explorer;
namespace tag = campaign::tag;

constexpr int kLevel = 12;

void addMaps(Pages& pages) {
    for (int chapter = 1; chapter <= 8; ++chapter) {
        pages[fmt::format("campaign-map-{}", chapter)] = [chapter](Driver& driver) {
            driver.logIn({.level = 70, .edit = [&](auto& account) {
                              const auto inAnHour = driver.server().context().now() + std::chrono::hours(1);
                              // Places the player three stages short of nine times the chapter: 6
                              // for chapter 1 and 69 for chapter 8.
                              account.set_furtheststage(chapter * 9 - 3);
                              auto& hidden = (*account.mutable_campaign()->mutable_stages())[chapter * 10000];
                              // Set an hour ahead by the server's clock, so the hidden stage,
                              // keyed 30000 for chapter 3, has not run out when the map is drawn.
                              hidden.set_expiretime(inAnHour.time_since_epoch().count());
                          }});
            Explorer(driver).openMap();
            driver.wait(1);
        };
    }
}

} // namespace

void addCampaignPages(Pages& pages) {
    addMaps(pages);
    // Ends each page with 0.6 seconds on top of any wait in `show`.
    const auto add = [&](const std::string& name, int furthest, std::function<void(Driver&, Explorer&)> show) {
        pages["campaign-" + name] = [=](Driver& driver) {
            Explorer explorer(driver);
            explorer.logIn(kLevel, furthest);
            show(driver, explorer);
            driver.wait(0.6);
        };
    };
    // Entering the furthest stage shows it as new; the next page enters stage 4 with 6 reached,
    // which shows a cleared one.
    add("stage-new", 3, [](Driver&, Explorer& explorer) { explorer.enter(3); });
    add("stage-cleared", 6, [](Driver&, Explorer& explorer) { explorer.enter(4); });
    add("stage-walk", 5, [](Driver& driver, Explorer& explorer) {
        explorer.enter(5);
        driver.tap(tag::kAdvance);
    });
    add("card-monster", 12, [](Driver&, Explorer& explorer) { explorer.enterAt(12, ELITEMONSTER); });
    add("card-chest", 7, [](Driver&, Explorer& explorer) { explorer.enterAt(6, ITEMBOX); });
    add("card-encounter", 5, [](Driver&, Explorer& explorer) { explorer.enterAt(5, RANDOMEVENT); });
    // A third of a second into the reveal, at either width: the card flies up face down in its halo.
    for (const auto& [name, card] : {std::pair{"card-reveal-monster", ELITEMONSTER}, {"card-reveal-chest", ITEMBOX}}) {
        // Does not go through `add`, whose closing wait would run past this moment. The name is a
        // plain character pointer, hence the std::string to join it to.
        pages[std::string("campaign-") + name] = [card](Driver& driver) {
            Explorer explorer(driver);
            explorer.logIn(kLevel, 6);
            explorer.record(5).set_card(card);
            explorer.record(5).set_progress(2);
            explorer.enter(5);
        };
    }
    for (const auto& [name, kind] : {std::pair{"card-popup", ITEMBOX}, {"card-encounter-popup", RANDOMEVENT}}) {
        add(name, 6, [kind](Driver& driver, Explorer& explorer) {
            explorer.enterAt(6, kind);
            driver.tap(tag::kCard);
            // Waits for the popup's button instead of a fixed time, as the popup follows the tap
            // with a delay.
            driver.waitFor(tag::kEventContinue);
        });
    }
    for (const auto& [name, seconds] : {std::pair{"boss-arrival", 0.2}, {"boss-talk", 1.6}}) {
        add(name, 10, [seconds](Driver& driver, Explorer& explorer) {
            explorer.record(10).set_star(15);
            explorer.enter(10);
            driver.tap(tag::kAdvance);
            // With the closing wait of `add`, the moments shown are 0.8 and 2.2 seconds after the
            // tap.
            driver.wait(seconds);
        });
    }
    // The answer, spoken from the other side.
    add("boss-talk-answer", 10, [](Driver& driver, Explorer& explorer) {
        explorer.record(10).set_star(15);
        explorer.enter(10);
        driver.tap(tag::kAdvance);
        // The first line must be up before it can be tapped; the tap then moves the talk on to the
        // answer.
        driver.waitFor("talk");
        driver.tap("talk");
    });
    add("chapter-cleared", 10, [](Driver&, Explorer& explorer) {
        explorer.enterAt(10, BOSSWAR, 15);
        // The card is settled first, since the talk to be finished comes after it.
        explorer.settleCard();
        explorer.finishTalk();
    });
    add("sweep-choice", 5, [](Driver& driver, Explorer& explorer) {
        explorer.enter(3);
        driver.tap(tag::kSweep);
    });
    add("sweep-results", 6, [](Driver& driver, Explorer& explorer) {
        // The login is over by now, so the grade is raised twice: in the server's account and in
        // the player data the client already holds.
        driver.account().mutable_member()->set_vipgrad(1);
        driver.player().member.vipGrad = 1;
        explorer.enter(3);
        driver.tap(tag::kSweep);
        driver.tapText("扫荡十次");
        // Gives the ten sweeps time to run before the popups over the results are closed.
        driver.wait(5);
        explorer.closePopups();
    });
}

const PageFile campaignPages(addCampaignPages);

} // namespace gallery
