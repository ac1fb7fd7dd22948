/*
 * Keeps one handler per route type in a map keyed by the type's name, and calls it with the route
 * as an untyped pointer. The header's templates wrap each handler so that it casts that pointer
 * back. Names are demangled for the log alone.
 */
#include "core/Navigator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace core {
namespace {

std::string readable(const char* typeName) {
    // The demangler allocates with malloc, hence std::free, and gives null for a name it cannot
    // read.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeName, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : typeName;
}

} // namespace

void Navigator::bind(const char* typeName, Erased handler, bool replace) {
    const auto [place, added] = m_handlers.try_emplace(typeName, std::move(handler));
    if (added) return;
    if (!replace) return m_log.error("{} has a handler already; a second one is refused", readable(typeName));
    // A try_emplace that finds the key taken leaves its argument unmoved, so the handler is still
    // whole here.
    place->second = std::move(handler);
}

bool Navigator::dispatch(const char* typeName, const void* route) const {
    if (const auto handler = m_handlers.find(typeName); handler != m_handlers.end()) {
        handler->second(route);
        return true;
    }
    m_log.warning("no feature serves {}", readable(typeName));
    return false;
}

} // namespace core
