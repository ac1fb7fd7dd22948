#include "platform/Desktop.h"

#include <cstdlib>

#include "platform/Analytics.h"
#include "platform/AssetUpdater.h"
#include "platform/KeyValueStore.h"
#include "platform/desktop/CipherStore.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/Launcher.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/TcpSocket.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

struct Desktop::Services {
    const base::Log& log;
    fs::path folder;

    TcpSocket socket{log};
    CurlHttp http{log};
    AssetUpdater updater{http, folder / "downloads"};
    FileStore settingsFile{folder / "settings.json", log};
    KeyValueStore store{settingsFile};
    FileStore credentialsFile{folder / "credentials.json", log};
    CipherStore credentials{credentialsFile, folder / "credentials.key", log};
    SystemClock clock;
    FileStore deviceFile{folder / "device.json", log};
    Launcher launcher;
    DesktopDevice device{deviceFile, clock, std::bind_front(&Launcher::start, &launcher)};
    Analytics analytics;
};

Desktop::Desktop(const base::Log& log, const fs::path& dataFolder) : m_services(new Services{log, dataFolder}) {}

Desktop::~Desktop() = default;

Platform Desktop::platform() {
    Services& own = *m_services;
    return {own.socket, own.http, own.updater, own.store, own.credentials, own.device, own.clock, own.analytics};
}

fs::path Desktop::userDataFolder() {
    const fs::path chosen = pathInEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : pathInEnvironment("HOME") / ".local/share") / "zarno";
}

} // namespace platform
