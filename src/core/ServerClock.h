#pragma once

#include "base/Connection.h"

namespace core {

struct Context;

/// The server's time, set by each heartbeat reply and advanced in real seconds between them, whatever the time scale.
/// While it runs it sends a heartbeat every minute. A logout stops it.
class ServerClock {
public:
    explicit ServerClock(Context& context);

    /// Seconds since the epoch.
    double serverTime() const { return m_serverTime; }
    /// The seconds since midnight that the server's time is in the device's time zone.
    double localTimeOfDay() const;

    void starBeat();
    void stopBeat() { m_frames.disconnect(); }
    /// Sends one heartbeat.
    void CTSBeat();

    /// Sets the engine's global time scale.
    void updateSysTimeScale(float scale);
    void refSysTimeScale() { updateSysTimeScale(1); }

private:
    void sysUpdate(double realSeconds);

    Context& m_context;
    double m_serverTime = 0;
    double m_gameTime = 0;
    base::Connection m_frames;
    base::Connection m_onLogout;
};

} // namespace core
