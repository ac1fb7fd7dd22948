#include "player/StaminaReminder.h"

#include "core/Context.h"
#include "platform/DeviceServices.h"

namespace player {

using namespace std::chrono_literals;

void scheduleStaminaReminder(core::Context& context) {
    const std::chrono::seconds now(static_cast<int>(context.clock.localTimeOfDay()));
    const std::chrono::hours meal = now < 12h || now >= 19h ? 12h : 18h;
    // It comes a second before the full hour.
    const auto delay = (now < meal ? meal : meal + 24h) - now - 1s;

    context.platform.device.removeAllNotification();
    context.platform.device.createNotification({delay, "少年,领体力啦", "领取体力", "又可以喝泉水啦,快来领体力", 24h});
}

} // namespace player
