/*
 * Keeps the server's time by adding each frame's real seconds to the last heartbeat reply, which
 * counts in milliseconds. Frames are counted from starBeat until stopBeat, while a reply sets the
 * time whether they run or not. A second counter, cleared on logout, decides when the next
 * heartbeat is due.
 */
#include "core/ServerClock.h"

#include <cmath>

#include "core/Context.h"
#include "platform/WallClock.h"
#include "protocol/sys.pb.h"
#include "protocol/transcode.pb.h"

namespace core {
namespace {

constexpr double kHeartbeatInterval = 60;
constexpr double kSecondsPerDay = 24 * 3600;

} // namespace

ServerClock::ServerClock(Context& context) : m_context(context) {
    context.socket.bind<proto::sys::STCBeat>(proto::code::HEART_BEAT, [this](const auto& reply) {
        m_serverTime = static_cast<double>(reply.time()) / 1000;
    });
    m_onLogout = context.session.loggedOut.connect([this] {
        stopBeat();
        m_gameTime = 0;
    });
}

double ServerClock::localTimeOfDay() const {
    const platform::WallClock& device = m_context.platform.clock;
    const double local = m_serverTime + static_cast<double>(device.utcOffset(device.now()).count());
    // Floor, unlike truncation, also wraps a negative time into the day: 82800 with an offset of
    // 7200 is 90000 and gives 3600, one o'clock; 0 with an offset of -3600 gives 82800.
    return local - std::floor(local / kSecondsPerDay) * kSecondsPerDay;
}

void ServerClock::starBeat() {
    m_frames = m_context.engine.frameBegan.connect([this](float realSeconds) { sysUpdate(realSeconds); });
}

void ServerClock::CTSBeat() {
    m_context.socket.send(proto::code::HEART_BEAT, proto::sys::CTSBeat());
}

void ServerClock::updateSysTimeScale(float scale) {
    m_context.engine.scheduler().setTimeScale(scale);
}

void ServerClock::sysUpdate(double realSeconds) {
    const double beatsBefore = std::floor(m_gameTime / kHeartbeatInterval);
    m_serverTime += realSeconds;
    m_gameTime += realSeconds;
    // A beat is due when the counter passes a multiple of 60: going from 59.99 to 60.01 sends one,
    // and a single frame of 150 seconds also sends just one.
    if (std::floor(m_gameTime / kHeartbeatInterval) != beatsBefore) CTSBeat();
}

} // namespace core
