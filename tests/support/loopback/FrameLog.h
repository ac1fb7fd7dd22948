/*
 * Records frames in the order they are added and reads them back by code, either raw or parsed
 * into a message type.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "base/Frame.h"

namespace support {

/// The messages that went one way, oldest first.
class FrameLog {
public:
    void add(base::Frame frame) { m_frames.push_back(std::move(frame)); }
    void clear() { m_frames.clear(); }

    const std::vector<base::Frame>& frames() const { return m_frames; }
    int count(int code) const { return static_cast<int>(std::ranges::count(m_frames, code, &base::Frame::code)); }

    std::vector<int> codes() const {
        std::vector<int> codes;
        for (const auto& frame : m_frames) codes.push_back(frame.code);
        return codes;
    }

    template <class Message>
    std::vector<Message> all(int code) const {
        std::vector<Message> messages;
        for (const auto& frame : m_frames) {
            // The code is compared first, so frames under other codes are never parsed. Partial
            // parsing accepts a message that lacks required fields; only malformed bytes throw.
            if (frame.code == code && !messages.emplace_back().ParsePartialFromString(frame.payload)) {
                throw base::Failure("code " + std::to_string(code) + " does not carry " + Message().GetTypeName());
            }
        }
        return messages;
    }

    /// Throws when there is none.
    template <class Message>
    Message last(int code) const {
        // Parses every message under the code, so a malformed earlier one throws even when the
        // last is sound.
        auto messages = all<Message>(code);
        if (messages.empty()) throw base::Failure("no message under code " + std::to_string(code));
        return std::move(messages.back());
    }

private:
    std::vector<base::Frame> m_frames;
};

} // namespace support
