/*
 * Registers the pages of the core's own windows: splash, version check, loading bar, spinner,
 * alerts and toasts. All but the splash start from onVersionCheck, which launches the game with
 * its web requests failing and returns the context whose members open the windows. No page logs
 * in.
 */
#include "../Pages.h"
#include "core/ClockLabel.h"
#include "gui/Root.h"

namespace gallery {
namespace {

using support::Driver;

/// The version check, kept waiting, is the ground for the core's small windows.
core::Context& onVersionCheck(Driver& driver) {
    // Must be set before the launch, because the launch is what starts the version check.
    driver.world().http.fail("");
    driver.launch();
    return driver.context();
}

} // namespace

void addCorePages(Pages& pages) {
    // The splash page launches by itself, with its own SDK mode and without making the web
    // requests fail.
    pages["core-splash"] = [](Driver& driver) { driver.launch({.sdkMode = 3}); };
    // The helper serves as the page as it stands; the context it returns is simply not used.
    pages["core-version-check"] = onVersionCheck;
    pages["core-loading"] = [](Driver& driver) { onVersionCheck(driver).loader.showLoadingBar(); };
    pages["core-spinner"] = [](Driver& driver) { onVersionCheck(driver).spinner.showLoadingBar(); };
    pages["core-alert"] = [](Driver& driver) { onVersionCheck(driver).alerts.newByMsg(1000003); };
    pages["core-confirm"] = [](Driver& driver) {
        auto& context = onVersionCheck(driver);
        context.alerts.showOkTipsView(context.texts.getbyKey(6003072), {}, {});
    };
    pages["core-toasts"] = [](Driver& driver) {
        auto& toasts = onVersionCheck(driver).toasts;
        toasts.create("金币不足");
        toasts.createAward("获得 钻石 x50", {90, 220, 255}, "钻石 x50");
        toasts.createAward("失去 体力 x6", {255, 35, 35}, "体力 x6");
        // Read as seconds, 3725 is 1 hour, 2 minutes and 5 seconds, so no part of the clock is
        // zero and the padding of single digits can be seen.
        driver.scene()->add<core::ClockLabel>("倒计时", 3725, true)->setPosition(200, 60);
        driver.wait(0.5);
    };
}

const PageFile corePages(addCorePages);

} // namespace gallery
