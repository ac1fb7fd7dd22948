/*
 * Turns a finger's path into an angle of the city held within 20 degrees either way. A touch runs
 * through grab, any number of drag calls and release; release may leave a speed, which coast
 * spends frame by frame until it drops below the rest speed or meets a limit a second time.
 */
#include "features/city/scene/Turntable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Constants.h"

namespace city {
namespace {

constexpr double kFlingWindow = 0.1;
constexpr double kFlingGain = 15.0 / 1000; ///< From points a second to speed.
constexpr float kFriction = 0.85f;
constexpr float kRestSpeed = 0.1f;
constexpr float kSpeedPerDegree = 20;
constexpr float kMaxBounceSpeed = 2;
constexpr engine::Color kMorningSky{78, 219, 251}, kEveningSky{114, 107, 203};

} // namespace

void Turntable::setAngle(float angle) {
    if (std::abs(angle) >= kMaxAngle) return;
    m_oldRotation = m_angle = angle;
}

engine::Color Turntable::skyColor(float angle) {
    // Runs from 0 at +20 degrees to 1 at -20. At 0 degrees it is 0.5, so red becomes 78 + 36 * 0.5
    // = 96.
    const float evening = (kMaxAngle - angle) / (2 * kMaxAngle);
    const auto mix = [evening](float from, float to) {
        return static_cast<std::uint8_t>(from + (to - from) * evening);
    };
    return {mix(kMorningSky.r, kEveningSky.r), mix(kMorningSky.g, kEveningSky.g), mix(kMorningSky.b, kEveningSky.b)};
}

void Turntable::grab(engine::Vec2 point, double now) {
    m_startPos = point;
    m_oldRotation = m_angle;
    m_wasDragged = m_isCoasting = false;
    m_samples = {{point.x, now}};
}

void Turntable::drag(engine::Vec2 point, double now) {
    m_samples.push_back({point.x, now});
    const float turn = angleAtPivot(m_startPos, point);
    m_angle = m_oldRotation + (point.x > m_startPos.x ? turn : -turn);
    if (std::abs(m_angle) >= kMaxAngle) {
        // Starting afresh at the limit lets a finger that turns round move the city back at once,
        // without first retracing its overshoot.
        m_oldRotation = m_angle = std::copysign(kMaxAngle, m_angle);
        m_startPos = point;
    }
    if (std::hypot(point.x - m_startPos.x, point.y - m_startPos.y) > core::MOVERANGE) m_wasDragged = true;
}

void Turntable::release(double now) {
    // A finger that rests for 0.1 s before lifting leaves no samples and so no fling.
    std::erase_if(m_samples, [now](const Sample& sample) { return now - sample.time >= kFlingWindow; });
    if (m_samples.empty()) return;
    const double span = m_samples.back().time - m_samples.front().time;
    if (span <= 0) return;
    // 40 points in 0.08 s give 500 points a second and a speed of 7.5.
    m_speed = static_cast<float>(kFlingGain * (m_samples.back().x - m_samples.front().x) / span);
    m_hasBounced = false;
    m_isCoasting = m_speed != 0;
}

void Turntable::coast() {
    if (!m_isCoasting) return;
    m_speed *= kFriction;
    if (std::abs(m_speed) < kRestSpeed) m_isCoasting = false;
    if (const float next = m_angle + m_speed / kSpeedPerDegree; std::abs(next) <= kMaxAngle) {
        m_angle = next;
    } else if (m_hasBounced) {
        m_isCoasting = false;
    } else {
        // The first limit met sends the city back at half speed, 2 at most: 6 becomes -2.
        m_speed = std::clamp(-m_speed / 2, -kMaxBounceSpeed, kMaxBounceSpeed);
        m_hasBounced = true;
    }
}

float Turntable::angleAtPivot(engine::Vec2 from, engine::Vec2 to) const {
    const auto bearing = [this](engine::Vec2 point) { return std::atan2(point.x - m_pivot.x, point.y - m_pivot.y); };
    return std::abs(bearing(to) - bearing(from)) * 180 / std::numbers::pi_v<float>;
}

} // namespace city
