#include "core/Navigator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core {

bool Navigator::dispatch(const char* typeName, const void* route) const {
    if (const auto handler = m_handlers.find(typeName); handler != m_handlers.end()) {
        handler->second(route);
        return true;
    }
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeName, nullptr, nullptr, nullptr),
                                                      std::free);
    m_log.warning("no feature serves {}", name ? name.get() : typeName);
    return false;
}

} // namespace core
