#pragma once

#include <exception>

#include "base/Log.h"

namespace base {

/// Logs the message and the traceback between two dashed lines.
void reportFailure(const Log& log, const std::exception& failure);

/// The error boundary around every callback: a failure is logged and the callback abandoned. False if it failed.
template <class Callback, class... Args>
bool guarded(const Log& log, Callback&& callback, Args&&... args) {
    try {
        callback(std::forward<Args>(args)...);
        return true;
    } catch (const std::exception& failure) {
        reportFailure(log, failure);
        return false;
    }
}

} // namespace base
