/*
 * Shows the hero trials and the world boss, from their entry in the city to a won fight.
 * openTrials and openBoss do the shared work of logging in and reaching the screen, and take an
 * account whose edit can prepare server state beforehand. The boss pages also set the world's
 * clock before login, since the boss is offered by time of day. Pages then tap, press or alter
 * data, and wait before they end.
 */
#include "../Pages.h"
#include "app/Game.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/state.pb.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/DifficultyTags.h"
#include "features/challenges/trials/TrialsTags.h"
#include "features/challenges/worldboss/WordBossView.h"
#include "features/challenges/worldboss/WorldBossTags.h"
#include "features/city/overlay/OverlayTags.h"
#include "support/Fights.h"
#include "support/Loopback.h"

namespace gallery {
namespace {

using support::Driver;

void openTrials(Driver& driver, const Driver::Account& account = {.level = 50}) {
    driver.logIn(account);
    driver.context().navigator.go(core::route::City{core::route::CityEntry::Trials});
    driver.wait(1.2);
}

/// At noon, when the boss has come.
void openBoss(Driver& driver, const Driver::Account& account = {.level = 45}) {
    auto& clock = driver.world().clock;
    // Flooring to days drops the time but keeps the date, so a clock at 17:35 goes back to 12:04
    // of the same day.
    clock.set(std::chrono::floor<std::chrono::days>(clock.now()) + std::chrono::hours(12) + std::chrono::minutes(4));
    driver.logIn(account);
    // Waits for the button to be offered before tapping it, then for the attack button, which
    // shows that the boss screen has opened.
    driver.waitUntil([&] { return driver.offers(city::tag::kWorldBoss); });
    driver.tap(city::tag::kWorldBoss);
    driver.waitUntil([&] { return driver.offers(challenges::bossTag::kAttack); });
    driver.wait(1);
}

void addTrialPages(Pages& pages) {
    pages["trials-popup"] = [](Driver& driver) { openTrials(driver); };
    pages["trials-hint"] = [](Driver& driver) {
        openTrials(driver);
        const auto figure =
            driver.widget<gui::Widget>("HeroTrial_6")->find(challenges::trialTag::kFigure)->find(gui::Tag{2});
        // The press has no release after it, so the figure is still held when the page ends.
        figure->injectPushDown(Driver::centreOf(figure));
        figure->fire(gui::Phase::PushDown);
        driver.wait(0.3);
    };
    pages["trials-waiting"] = [](Driver& driver) {
        // Worked out before login and captured by value, so the cooldown's end and the stored day
        // come from one moment.
        const auto later = driver.server().context().now() + std::chrono::minutes(12);
        openTrials(driver, {.level = 50, .edit = [later](auto& account) {
                                (*account.mutable_cooldowns()->mutable_endsat())[5] = later.time_since_epoch().count();
                                // Uses the day of the cooldown's end, not of the present: if the
                                // twelve minutes run past the change of day, the attempts below
                                // are stored for the new day.
                                account.mutable_trials()->set_day(devserver::dayOf(later));
                                (*account.mutable_trials()->mutable_attemptsused())[7] = 5;
                            }});
    };
    pages["trials-panel"] = [](Driver& driver) {
        openTrials(driver);
        driver.tap("1");
        driver.wait(0.8);
    };
    // What the daily trial's first tier gives.
    pages["trials-won"] = [](Driver& driver) {
        openTrials(driver);
        driver.tap("1");
        driver.wait(0.8);
        driver.tap(challenges::difficultyTag::kFirstEnter);
        support::attackToResult(driver);
        driver.wait(0.5);
    };
    pages["worldboss-screen"] = [](Driver& driver) { openBoss(driver); };
    // The longest names the ranking meets, the player's own first.
    pages["worldboss-long-names"] = [](Driver& driver) {
        openBoss(driver);
        auto& boss = driver.game().feature<challenges::Challenges>().worldBoss;
        auto& harms = *boss.bossInfo->mutable_memberharm();
        const char* names[]{"奥林匹斯的哈克特强尼", "米切尔克莱顿", "Theodoros_Papadopoulos", "桑迪米娅", "阿"};
        // Stops at the shorter of the two: three ranking entries take three names, eight take five
        // and keep the rest. The explicit int is needed because the two sizes have different
        // types.
        for (int index = 0; index < std::min<int>(harms.size(), std::size(names)); ++index)
            harms[index].set_name(names[index]);
        // The names were written straight into the message, so the view is updated afterwards to
        // take them up.
        boss.view()->update();
        driver.wait(0.2);
    };
    pages["worldboss-city"] = [](Driver& driver) {
        auto& clock = driver.world().clock;
        clock.set(std::chrono::floor<std::chrono::days>(clock.now()) + std::chrono::hours(20) +
                  std::chrono::minutes(1));
        driver.logIn({.level = 45});
        // Stops in the city once the boss button is offered, without tapping it as openBoss does.
        driver.waitUntil([&] { return driver.offers(city::tag::kWorldBoss); });
        driver.wait(2);
    };
    pages["worldboss-cooldown"] = [](Driver& driver) {
        openBoss(driver, {.level = 45, .edit = [&driver](auto& account) {
                              // Read inside the edit, which openBoss hands to logIn after setting
                              // the clock, so the times are not fixed when the page starts.
                              const auto now = driver.server().context().now();
                              const devserver::Time noon =
                                  std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(12);
                              auto& fighter = *account.mutable_bossfighter();
                              fighter.set_event(noon.time_since_epoch().count());
                              fighter.set_incharm(30);
                              // Adds to the raw tick count, so 45,000 is in the same unit as the
                              // server's time.
                              fighter.set_readyat(now.time_since_epoch().count() + 45'000);
                          }});
    };
}

} // namespace

const PageFile trialPages(addTrialPages);

} // namespace gallery
