#pragma once

#include <vector>

#include "base/Frame.h"

namespace base {

/// Either end of the game socket: frames over a connected TCP socket, without ever waiting for the peer.
class FrameStream {
public:
    /// A peer that leaves this much unread counts as gone.
    static constexpr std::size_t kMaxBacklog = 2 * Frame::kMaxPayload;

    /// Takes over the descriptor.
    explicit FrameStream(int descriptor);
    FrameStream(const FrameStream&) = delete;
    FrameStream& operator=(const FrameStream&) = delete;
    ~FrameStream();

    void send(int code, std::string_view payload);
    /// Writes on what send() could not, and returns the frames that have arrived.
    std::vector<Frame> exchange();
    /// False once the peer has gone, stopped reading or sent something that is not a frame.
    bool open() const { return m_open; }

private:
    void flush();
    void fill();

    int m_descriptor;
    bool m_open = true;
    std::string m_backlog;
    FrameReader m_reader;
};

} // namespace base
