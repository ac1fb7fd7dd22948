/*
 * Stands in for the device services without touching a device: notifications and opened addresses
 * go into public lists that a test can read, and the system and id it reports are plain fields
 * that a test can change first.
 */
#pragma once

#include <vector>

#include "platform/DeviceServices.h"

namespace support {

class RecordingDevice : public platform::DeviceServices {
public:
    platform::OperatingSystem operatingSystem() const override { return system; }
    std::string getUDID() const override { return udid; }
    void createNotification(const platform::Notification& notification) override {
        notifications.push_back(notification);
    }
    void removeAllNotification() override { notifications.clear(); }

    platform::OperatingSystem system = platform::OperatingSystem::Other;
    std::string udid = "0123456789abcdef0123456789abcdef";
    std::vector<platform::Notification> notifications;
    std::vector<std::string> openedUrls;

private:
    // Reports success, so a caller carries on as if a browser had opened.
    bool launchBrowser(const std::string& address) override {
        openedUrls.push_back(address);
        return true;
    }
};

} // namespace support
