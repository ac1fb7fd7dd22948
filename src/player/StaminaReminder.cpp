/*
 * Schedules local notifications about stamina from the device's time of day and the member's
 * stamina. scheduleStaminaReminder wipes every notification first, whereas the two add functions
 * only add, so it has to run before them or their notices are lost.
 */
#include "player/StaminaReminder.h"

#include "core/Context.h"
#include "platform/DeviceServices.h"
#include "player/Member.h"
#include "tables/Tables.h"
#include "tables/TextTable.h"

namespace player {

using namespace std::chrono_literals;

namespace {

// The notices that a player may switch on one by one, in the table of notification texts.
constexpr int kNoonMealText = 1001;
constexpr int kEveningMealText = 1002;
constexpr int kFullStaminaText = 1003;

std::chrono::seconds timeOfDay(const core::Context& context) {
    return std::chrono::seconds(static_cast<int>(context.clock.localTimeOfDay()));
}

/// A second before the next full hour `meal`.
std::chrono::seconds untilMeal(const core::Context& context, std::chrono::hours meal) {
    const auto now = timeOfDay(context);
    // A meal hour that has just struck counts as past. For noon, 11:30 gives 1799 seconds, and
    // 12:00:00 gives a day less one second.
    return (now < meal ? meal : meal + 24h) - now - 1s;
}

} // namespace

void scheduleStaminaReminder(core::Context& context) {
    const auto now = timeOfDay(context);
    context.platform.device.removeAllNotification();
    // At 13:00 this picks 18h, a delay of 17999 seconds; at 20:00 it picks noon of the following
    // day.
    const auto meal = now < 12h || now >= 19h ? 12h : 18h;
    context.platform.device.createNotification(
        {untilMeal(context, meal), "少年,领体力啦", "领取体力", "又可以喝泉水啦,快来领体力", 24h});
}

void addMealReminder(core::Context& context, std::chrono::hours meal) {
    const int text = meal < 18h ? kNoonMealText : kEveningMealText;
    context.platform.device.createNotification(
        {untilMeal(context, meal), "少年,领体力啦", "领取体力", context.tables.pushMsgConfig().text(text), 24h});
}

void addFullStaminaReminder(core::Context& context, const Member& member) {
    if (member.attackToken >= member.attackTokenMax) return;
    // Each missing point takes kStaminaPointTime: 100 of 120 gives 20 * 240 = 4800 seconds. The
    // early return above keeps the delay positive.
    const auto delay = (member.attackTokenMax - member.attackToken) * kStaminaPointTime;
    context.platform.device.createNotification(
        {delay, "体力已经回满", "体力已满", context.tables.pushMsgConfig().text(kFullStaminaText)});
}

} // namespace player
