#include "platform/DeviceServices.h"

#include "base/Url.h"

namespace platform {

bool DeviceServices::openUrl(const std::string& address) {
    return base::isWebAddress(address) && launchBrowser(address);
}

} // namespace platform
