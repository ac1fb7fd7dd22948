#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace base {

/// The exception for broken expectations. It remembers where it was thrown, for the error boundary's traceback.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message);

    /// A line a stack frame; `addr2line -Cfpe <executable> <offset>` turns the offsets into source lines.
    std::string traceback() const;

private:
    std::array<void*, 24> m_frames{};
    int m_frameCount = 0;
};

} // namespace base
