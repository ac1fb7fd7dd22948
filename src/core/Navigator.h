#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/Log.h"

namespace core {

/// Opens the screens of features that the caller may not include. A route is a struct of core/Routes.h that carries
/// the screen's arguments; the feature that owns the screen registers for it.
class Navigator {
public:
    explicit Navigator(const base::Log& log) : m_log(log) {}

    /// The handler takes the route, or nothing. It replaces an earlier one.
    template <class Route, class Handler>
    void on(Handler handler) {
        m_handlers[typeid(Route).name()] = [handler = std::move(handler)]([[maybe_unused]] const void* route) {
            if constexpr (std::is_invocable_v<Handler, const Route&>) {
                handler(*static_cast<const Route*>(route));
            } else {
                handler();
            }
        };
    }

    /// False, and logged, when no feature serves the route.
    template <class Route>
    bool go(const Route& route) const {
        return dispatch(typeid(Route).name(), &route);
    }

private:
    bool dispatch(const char* typeName, const void* route) const;

    const base::Log& m_log;
    std::map<std::string_view, std::function<void(const void*)>> m_handlers;
};

} // namespace core
