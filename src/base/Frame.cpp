/*
 * Turns messages into length-prefixed bytes and cuts them back out of a stream. feed() appends
 * what was read; next() is then called until it yields nothing, and moves m_consumed past each
 * frame it returns. The bytes before that offset are dropped at the following feed(), so the rest
 * is shifted once per read and not once per frame.
 */
#include "base/Frame.h"

#include <cstdint>

namespace base {
namespace {

constexpr std::size_t kWordSize = 4;
constexpr std::size_t kHeaderSize = 2 * kWordSize;

void appendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
}

std::uint32_t readWord(std::string_view bytes) {
    std::uint32_t word = 0;
    // The unsigned type keeps a byte such as 0x80 from being sign-extended over the higher bits.
    for (const unsigned char byte : bytes.substr(0, kWordSize)) word = word << 8 | byte;
    return word;
}

} // namespace

std::string encodeFrame(int code, std::string_view payload) {
    std::string bytes;
    appendWord(bytes, static_cast<std::uint32_t>(payload.size()));
    appendWord(bytes, static_cast<std::uint32_t>(code));
    return bytes += payload;
}

void FrameReader::feed(std::string_view bytes) {
    m_buffer.erase(0, m_consumed);
    m_consumed = 0;
    m_buffer += bytes;
}

std::optional<Frame> FrameReader::next() {
    const auto unread = std::string_view(m_buffer).substr(m_consumed);
    if (unread.size() < kWordSize) return std::nullopt;
    const std::size_t length = readWord(unread);
    // Judged from the length alone, before the payload is waited for. m_consumed stays put, so
    // further calls meet the same length.
    m_broken = length > Frame::kMaxPayload;
    if (m_broken || unread.size() < kHeaderSize + length) return std::nullopt;
    m_consumed += kHeaderSize + length;
    return Frame{static_cast<int>(readWord(unread.substr(kWordSize))), std::string(unread.substr(kHeaderSize, length))};
}

} // namespace base
