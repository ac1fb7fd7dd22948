#pragma once

#include <functional>
#include <vector>

#include "platform/DeviceServices.h"
#include "platform/TextStore.h"
#include "platform/WallClock.h"

namespace platform {

/// Keeps the device id and the notifications in a store. The desktop's notifier shows those that come due while the
/// game runs; one whose time passed unseen is skipped.
class DesktopDevice : public DeviceServices {
public:
    using StartProgram = std::function<bool(std::vector<std::string> command)>;

    DesktopDevice(TextStore& store, const WallClock& clock, StartProgram start);

    OperatingSystem operatingSystem() const override { return OperatingSystem::Other; }
    std::string getUDID() const override { return m_udid; }
    void createNotification(const Notification& notification) override;
    void removeAllNotification() override;
    void poll() override;

private:
    struct Scheduled {
        WallClock::Time due;
        std::chrono::milliseconds interval;
        std::string title;
        std::string text;
    };

    bool launchBrowser(const std::string& address) override { return m_start({"xdg-open", address}); }
    void load();
    void save();

    TextStore& m_store;
    const WallClock& m_clock;
    StartProgram m_start;
    std::string m_udid;
    std::vector<Scheduled> m_scheduled;
};

} // namespace platform
