/*
 * Hands queued frames to the receiver in arrival order, after one exchange.
 */
#include "platform/MySocket.h"

#include "base/Notify.h"

namespace platform {

void MySocket::poll() {
    exchange();
    while (!m_arrived.empty()) {
        // Taken off first, because the receiver may call myClose(), which can empty the queue.
        const base::Frame frame = std::move(m_arrived.front());
        m_arrived.pop_front();
        base::notifyGuarded(m_log, m_receiver, frame.code, frame.payload);
    }
}

} // namespace platform
