#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/Log.h"

namespace core {

/// Opens the screens of features that the caller may not include. A route is a struct of core/routes/ that carries
/// the screen's arguments; the feature that owns the screen registers for it.
class Navigator {
public:
    explicit Navigator(const base::Log& log) : m_log(log) {}

    /// The handler takes the route, or nothing. A route has one feature: a second handler is refused, as an error.
    template <class Route, class Handler>
    void on(Handler handler) {
        bind(typeid(Route).name(), wrap<Route>(std::move(handler)), false);
    }
    /// The same, replacing the feature's handler: for a test that stands in for the screen of the route.
    template <class Route, class Handler>
    void standIn(Handler handler) {
        bind(typeid(Route).name(), wrap<Route>(std::move(handler)), true);
    }

    /// False, and logged, when no feature serves the route.
    template <class Route>
    bool go(const Route& route) const {
        return dispatch(typeid(Route).name(), &route);
    }

private:
    using Erased = std::function<void(const void*)>;

    template <class Route, class Handler>
    static Erased wrap(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const void* route) {
            if constexpr (std::is_invocable_v<Handler, const Route&>) {
                handler(*static_cast<const Route*>(route));
            } else {
                handler();
            }
        };
    }
    void bind(const char* typeName, Erased handler, bool replace);
    bool dispatch(const char* typeName, const void* route) const;

    const base::Log& m_log;
    std::map<std::string_view, Erased> m_handlers;
};

} // namespace core
