#include "player/StaminaReminder.h"

#include "core/Context.h"
#include "platform/DeviceServices.h"
#include "player/Member.h"

namespace player {

using namespace std::chrono_literals;

namespace {

std::chrono::seconds timeOfDay(const core::Context& context) {
    return std::chrono::seconds(static_cast<int>(context.clock.localTimeOfDay()));
}

} // namespace

void scheduleStaminaReminder(core::Context& context) {
    const auto now = timeOfDay(context);
    context.platform.device.removeAllNotification();
    addMealReminder(context, now < 12h || now >= 19h ? 12h : 18h);
}

void addMealReminder(core::Context& context, std::chrono::hours meal) {
    const auto now = timeOfDay(context);
    // It comes a second before the full hour.
    const auto delay = (now < meal ? meal : meal + 24h) - now - 1s;
    context.platform.device.createNotification({delay, "少年,领体力啦", "领取体力", "又可以喝泉水啦,快来领体力", 24h});
}

void addFullStaminaReminder(core::Context& context, const Member& member) {
    if (member.attackToken >= member.attackTokenMax) return;
    const auto delay = (member.attackTokenMax - member.attackToken) * kStaminaPointTime;
    context.platform.device.createNotification({delay, "体力已经回满", "体力已满", "体力已经回满，继续冒险吧"});
}

} // namespace player
