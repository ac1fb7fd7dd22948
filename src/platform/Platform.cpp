/*
 * Polls HTTP first, then the socket, then the device, in the caller's thread.
 */
#include "platform/Platform.h"

#include "platform/DeviceServices.h"
#include "platform/Http.h"
#include "platform/MySocket.h"

namespace platform {

void Platform::poll() const {
    http.poll();
    socket.poll();
    device.poll();
}

} // namespace platform
