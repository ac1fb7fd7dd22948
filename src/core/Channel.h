#pragma once

#include <memory>
#include <string>

#include "platform/CSdkManager.h"
#include "platform/StoreInterface.h"

namespace tables {
class Tables;
}

namespace core {

/// What a build is made for.
struct BuildSwitches {
    int sdkMode = 3;   ///< The channel account service, 1 to 6; 0 means none.
    std::string canal; ///< Without such a service: a channel label in place of that of the settings table.
    bool useAnalytics = false;
    bool storeBuild = false; ///< The channel store's own build, which has no SDK mode and a login road of its own.
    /// A developer's build: the city's settings button, which the shipped button table hides, opens the developer
    /// panel.
    bool developerPanel = false;
};

/// The channel through which this build is published, and the state of its account service. Lasts the run.
class Channel {
public:
    static constexpr const char* kStoreLabel = "kuaiyong";

    Channel(const tables::Tables& tables, BuildSwitches switches) : m_tables(tables), m_switches(std::move(switches)) {}

    int sdkMode() const { return isStoreBuild() ? 0 : m_switches.sdkMode; }
    bool hasSdk() const { return sdkMode() != 0; }
    bool isStoreBuild() const { return m_switches.storeBuild; }
    bool hasDeveloperPanel() const { return m_switches.developerPanel; }
    /// The label by which the servers know the channel.
    std::string canal() const;

    /// The account services; these never answer, until the login feature puts others in their place.
    std::unique_ptr<platform::CSdkManager> sdk = std::make_unique<platform::CSdkManager>();
    std::unique_ptr<platform::StoreInterface> store = std::make_unique<platform::StoreInterface>();
    bool isSDKinitOK = false;
    bool isSDKLogin = false;

private:
    const tables::Tables& m_tables;
    BuildSwitches m_switches;
};

} // namespace core
