#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// One message on the game socket. On the wire: the payload's length and the code, four big-endian bytes each, then
/// the payload.
struct Frame {
    static constexpr std::size_t kMaxPayload = 16 << 20;

    int code = 0;
    std::string payload;

    bool operator==(const Frame&) const = default;
};

std::string encodeFrame(int code, std::string_view payload);

/// Cuts a byte stream into frames, however the reads were split or joined.
class FrameReader {
public:
    void feed(std::string_view bytes);
    /// Nothing until a whole frame has arrived.
    std::optional<Frame> next();
    /// Whether next() met a length above kMaxPayload. The stream cannot be read past it and should be closed.
    bool broken() const { return m_broken; }

private:
    std::string m_buffer;
    std::size_t m_consumed = 0;
    bool m_broken = false;
};

} // namespace base
