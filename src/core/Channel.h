#pragma once

#include <string>

namespace tables {
class Tables;
}

namespace core {

/// What a build is made for.
struct BuildSwitches {
    int sdkMode = 3;   ///< The channel account service, 1 to 6; 0 means none.
    std::string canal; ///< Without such a service: a channel label in place of that of the settings table.
    bool useAnalytics = false;
};

/// The channel through which this build is published, and the state of its account service. Lasts the run.
class Channel {
public:
    Channel(const tables::Tables& tables, BuildSwitches switches) : m_tables(tables), m_switches(std::move(switches)) {}

    int sdkMode() const { return m_switches.sdkMode; }
    bool hasSdk() const { return sdkMode() != 0; }
    /// The label by which the servers know the channel.
    std::string canal() const;

    bool isSDKinitOK = false;
    bool isSDKLogin = false;

private:
    const tables::Tables& m_tables;
    BuildSwitches m_switches;
};

} // namespace core
