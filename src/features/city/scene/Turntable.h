#pragma once

#include <deque>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace city {

/// The turn of the city about a point far below the screen: dragged, flung, and bounced once off its limits.
/// Angles are degrees clockwise, times seconds on the process's processor-time clock.
class Turntable {
public:
    static constexpr float kMaxAngle = 20;

    Turntable(engine::Vec2 pivot, float angle) : m_pivot(pivot), m_angle(angle), m_oldRotation(angle) {}

    float angle() const { return m_angle; }
    void setPivot(engine::Vec2 pivot) { m_pivot = pivot; }
    /// Ignores the limits themselves and what lies beyond them. A coast goes on from there.
    void setAngle(float angle);
    engine::Color skyColor() const { return skyColor(m_angle); }
    static engine::Color skyColor(float angle);

    void grab(engine::Vec2 point, double now);
    void drag(engine::Vec2 point, double now);
    void release(double now);
    /// Whether the latest touch went too far to be a tap, measured from where the drag last started: a finger that
    /// pushes on against a limit starts it afresh.
    bool wasDragged() const { return m_wasDragged; }

    bool isCoasting() const { return m_isCoasting; }
    /// One frame of the motion that follows a fling.
    void coast();

private:
    struct Sample {
        float x;
        double time;
    };

    float angleAtPivot(engine::Vec2 from, engine::Vec2 to) const;

    engine::Vec2 m_pivot;
    float m_angle;
    float m_oldRotation;     ///< The angle at `m_startPos`.
    engine::Vec2 m_startPos; ///< Follows the finger while the city rests against a limit.
    std::deque<Sample> m_samples;
    float m_speed = 0;
    bool m_wasDragged = false;
    bool m_isCoasting = false;
    bool m_hasBounced = false;
};

} // namespace city
