#pragma once

#include "devserver/Context.h"

namespace devserver {

/// What an account has used of a daily allowance, counted afresh each day: a record with `day` and `attemptsUsed`.
template <class Used>
Used& usedToday(const Context& context, Used& used) {
    if (used.day() != dayOf(context.now())) {
        used.set_day(dayOf(context.now()));
        used.clear_attemptsused();
    }
    return used;
}

} // namespace devserver
