#pragma once

namespace core {
struct Context;
}

namespace player {

/// Replaces all local notifications by the daily one for the next stamina meal, at noon or at six in the evening.
void scheduleStaminaReminder(core::Context& context);

} // namespace player
