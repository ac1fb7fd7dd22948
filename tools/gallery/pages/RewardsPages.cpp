/*
 * Registers the gallery pages for the daily tasks, the achievements, the gift boxes and the reward
 * toasts. The local add prepares an account with some progress made today, runs the page's own
 * steps and waits for the screen to settle. Since the data arrives from the server after the
 * login, the steps wait on the fields of Rewards before they open or tap anything that needs them.
 */
#include "../Pages.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "devserver/Clock.h"
#include "devserver/state.pb.h"
#include "features/activities/ActivitiesGuide.h"
#include "features/activities/Rewards.h"
#include "features/activities/daily/ActiveViewTags.h"
#include "features/equipment/quickequip/OneKeyTags.h"
#include "support/Driver.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = activities::tag::daily;

activities::Rewards& rewardsOf(Driver& driver) {
    return driver.game().feature<activities::Rewards>();
}

void openDaily(Driver& driver, bool achievements) {
    auto& rewards = rewardsOf(driver);
    driver.context().navigator.go(core::route::DailyTasks{.achievements = achievements});
    // The view alone is not enough: the activity and gift data come separately, and the rows to
    // tap need them. The frames at the end let the view lay itself out.
    driver.waitUntil([&] { return rewards.daily.view() && rewards.daily.m_activeInfo && rewards.gifts.activeGift; });
    if (achievements) driver.waitUntil([&] { return activities::guide::achievementsListed(rewards); });
    driver.frames(3);
}

void addRewardsPages(Pages& pages) {
    const auto add = [&](const std::string& name, int width, std::function<void(Driver&)> show) {
        pages["rewards-" + name] = [=](Driver& driver) {
            driver.setScreenWidth(width);
            // Taken from the world's clock before the login and stored with the progress, so that
            // the counts below belong to the current day and not to one gone by.
            const int day = devserver::dayOf(driver.world().clock.now());
            driver.logIn({.level = 32, .edit = [day](auto& account) {
                              account.mutable_member()->set_gold(2000);
                              auto& rewards = *account.mutable_rewards();
                              rewards.set_day(day);
                              // Pairs of activity and times done: activity 2 was done 3 times, 11
                              // twice, and so on.
                              for (const auto& [activity, times] : {std::pair{2, 3}, {11, 2}, {12, 1}, {5, 2}, {4, 1}})
                                  (*rewards.mutable_done())[activity] = times;
                              rewards.add_claimedtiers(101);
                          }});
            show(driver);
            driver.wait(0.8);
        };
    };
    for (const int width : {960, 1136}) {
        const std::string suffix = width == 960 ? "" : "-wide";
        add("daily" + suffix, width, [](Driver& driver) { openDaily(driver, false); });
        add("achievements" + suffix, width, [](Driver& driver) { openDaily(driver, true); });
        // The second claim brings three pieces of gear: the first of them is offered over the rows.
        add("daily-new-gear" + suffix, width, [](Driver& driver) {
            openDaily(driver, false);
            for (int claim = 0; claim < 2; ++claim) {
                driver.tap(tag::kClaim);
                driver.wait(0.5);
            }
            // The offer appears some time after the second claim, so the page waits for its button
            // instead of a fixed time.
            driver.waitFor(equipment::tag::onekey::kWear);
        });
        add("level-up" + suffix, width, [](Driver& driver) {
            openDaily(driver, false);
            driver.tap(tag::kLevelUp);
        });
        add("boxes" + suffix, width, [](Driver& driver) {
            auto& rewards = rewardsOf(driver);
            // Both gifts have to be known before the screen opens, as it lists boxes of the two
            // kinds.
            driver.waitUntil([&] { return rewards.gifts.boxGift && rewards.gifts.powerGift; });
            driver.context().navigator.go(core::route::GiftBoxes{});
            driver.frames(3);
        });
    }
    // One box taken: the rows left do not fill the list.
    add("boxes-taken", 960, [](Driver& driver) {
        auto& rewards = rewardsOf(driver);
        driver.waitUntil([&] { return rewards.gifts.boxGift && rewards.gifts.powerGift; });
        driver.context().navigator.go(core::route::GiftBoxes{});
        driver.frames(3);
        driver.tapText("领取");
        driver.wait(1.5);
        // The confirmation is not certain to be open at this point, so it is tapped only when
        // offered.
        if (driver.offers("btn_OK")) driver.tap("btn_OK");
    });
    add("toasts", 960, [](Driver& driver) {
        auto& rewards = rewardsOf(driver);
        // The first answer is awaited before the account is changed, so that what follows counts
        // as new progress and raises toasts.
        driver.waitUntil([&] { return rewards.gifts.AchievementGift.has_value(); });
        auto& account = driver.account();
        // The account is changed on the server while the game runs: three stages with three stars
        // each, and five elite kills, to bring at least two toasts into the queue.
        for (const int stage : {1, 2, 3}) (*account.mutable_campaign()->mutable_stages())[stage].set_star(3);
        account.mutable_activities()->set_elitekills(5);
        driver.waitUntil([&] { return rewards.tips.queued().size() >= 2; });
        // A few frames are enough to bring a toast on screen; the wait in add follows them.
        driver.frames(10);
    });
}

} // namespace

const PageFile rewardsPages(addRewardsPages);

} // namespace gallery
