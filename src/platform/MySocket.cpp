#include "platform/MySocket.h"

#include "base/Guarded.h"

namespace platform {

void MySocket::poll() {
    exchange();
    while (!m_arrived.empty()) {
        const base::Frame frame = std::move(m_arrived.front());
        m_arrived.pop_front();
        if (const Receiver receiver = m_receiver) base::guarded(m_log, receiver, frame.code, frame.payload);
    }
}

} // namespace platform
