#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "base/Guarded.h"

namespace base {

/// Calls a copy of a callback, which may thus replace or destroy the original. An empty one does nothing.
template <class... Params>
void notify(std::function<void(Params...)> callback, std::type_identity_t<Params>... args) {
    if (callback) callback(args...);
}

/// The same inside the error boundary.
template <class... Params>
void notifyGuarded(const Log& log, std::function<void(Params...)> callback, std::type_identity_t<Params>... args) {
    if (callback) guarded(log, callback, args...);
}

/// The same for a callback held shared, which a caller in every frame keeps so: copying the handle allocates nothing.
template <class... Params>
void notifyGuarded(const Log& log, std::shared_ptr<const std::function<void(Params...)>> callback,
                   std::type_identity_t<Params>... args) {
    if (callback && *callback) guarded(log, *callback, args...);
}

} // namespace base
