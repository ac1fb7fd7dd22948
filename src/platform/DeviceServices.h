#pragma once

#include <chrono>
#include <string>

namespace platform {

enum class OperatingSystem { Android, Ios, MacOs, Windows, Other };

struct Notification {
    std::chrono::milliseconds delay{};
    std::string ticker; ///< The line that announces it, on devices with a status bar.
    std::string title;
    std::string text;
    std::chrono::milliseconds repeatInterval{}; ///< Zero shows it once.
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual OperatingSystem operatingSystem() const = 0;
    /// The same for every run of this installation.
    virtual std::string getUDID() const = 0;

    /// Opens an address outside the game. Anything but a well-formed http or https address is refused: false.
    bool openUrl(const std::string& address);

    virtual void createNotification(const Notification& notification) = 0;
    virtual void removeAllNotification() = 0;

    /// Shows the notifications that have come due, where the game has to do that itself.
    virtual void poll() {}

private:
    virtual bool launchBrowser(const std::string& address) = 0;
};

} // namespace platform
