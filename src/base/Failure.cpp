/*
 * Records the stack's addresses when a Failure is constructed and turns them into text only on
 * request.
 */
#include "base/Failure.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace base {

Failure::Failure(const std::string& message)
    : std::runtime_error(message), m_frameCount(backtrace(m_frames.data(), static_cast<int>(m_frames.size()))) {}

std::string Failure::traceback() const {
    // The names lie in one block with their array, so a single free releases both.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(m_frames.data(), m_frameCount), std::free);
    std::string text = "stack traceback:";
    // Frame 0 is the constructor itself and is left out.
    for (int frame = 1; names && frame < m_frameCount; ++frame) text.append("\n\t").append(names[frame]);
    return text;
}

} // namespace base
