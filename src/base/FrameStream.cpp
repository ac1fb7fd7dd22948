/*
 * Moves frames over a socket without blocking. send() encodes into m_backlog and writes what the
 * socket takes; exchange() writes more of the rest, reads what has arrived and returns the
 * completed frames. Unsent bytes leave only during these two calls, so exchange() has to be called
 * regularly. Once m_open is false, nothing sets it back.
 */
#include "base/FrameStream.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace base {
namespace {

/// Bounds the time that one exchange can take, however fast the peer sends.
constexpr int kReadsPerExchange = 16;
// With 16 reads, one exchange takes in at most 1 MiB; the rest waits for the next one.
constexpr std::size_t kReadSize = 64 << 10;

bool mayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

FrameStream::FrameStream(int descriptor) : m_descriptor(descriptor) {
    const int enabled = 1;
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
}

FrameStream::~FrameStream() {
    ::close(m_descriptor);
}

void FrameStream::send(int code, std::string_view payload) {
    if (!m_open) return;
    m_backlog += encodeFrame(code, payload);
    flush();
}

std::vector<Frame> FrameStream::exchange() {
    flush();
    fill();
    std::vector<Frame> frames;
    while (auto frame = m_reader.next()) frames.push_back(std::move(*frame));
    // Whole frames ahead of the bad length are still returned.
    if (m_reader.broken()) m_open = false;
    return frames;
}

void FrameStream::flush() {
    if (m_backlog.empty()) return;
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would by default end the process.
    const ssize_t written = ::send(m_descriptor, m_backlog.data(), m_backlog.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // After a partial write the tail stays in front, so a frame cut in two continues where it
    // stopped.
    if (written > 0) m_backlog.erase(0, static_cast<std::size_t>(written));
    if ((written < 0 && !mayTryAgain()) || m_backlog.size() > kMaxBacklog) m_open = false;
}

void FrameStream::fill() {
    char buffer[kReadSize];
    for (int reads = 0; reads < kReadsPerExchange; ++reads) {
        const ssize_t count = ::recv(m_descriptor, buffer, sizeof buffer, MSG_DONTWAIT);
        // Zero means that the peer has closed its side.
        if (count == 0 || (count < 0 && !mayTryAgain())) m_open = false;
        if (count <= 0) return;
        m_reader.feed({buffer, static_cast<std::size_t>(count)});
    }
}

} // namespace base
