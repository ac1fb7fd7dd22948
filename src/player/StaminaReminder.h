#pragma once

#include <chrono>

namespace core {
struct Context;
}

namespace player {

struct Member;

constexpr std::chrono::seconds kStaminaPointTime{240};

/// Replaces all local notifications by the daily one for the next stamina meal, at noon or at six in the evening.
void scheduleStaminaReminder(core::Context& context);

/// Each adds one of the notices that the player switches on one by one, worded by the table of notification texts:
/// daily for the meal at that hour, or once when stamina will be full.
void addMealReminder(core::Context& context, std::chrono::hours meal);
void addFullStaminaReminder(core::Context& context, const Member& member);

} // namespace player
