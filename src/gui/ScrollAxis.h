#pragma once

#include <optional>

namespace gui {

/// The motion of a scroll view's content along one axis. At rest the offset lies between `lowest` and 0.
class ScrollAxis {
public:
    float offset() const { return m_offset; }
    float lowest() const { return m_lowest; }
    float speed() const { return m_speed; }
    /// Where a glide will end; else the offset.
    float destination() const { return m_glide ? m_glide->to : m_offset; }
    bool isMoving() const;

    void setLowest(float lowest) { m_lowest = lowest; }
    /// How far the content can be pulled beyond its ends; 0 for no bounce.
    void setSlack(float slack) { m_slack = slack; }

    void jumpTo(float offset);
    void glideTo(float offset, float duration);
    /// Also stops any other motion.
    void dragBy(float distance);
    /// Ends a drag; the content coasts on at this many units a second.
    void release(float speed);
    void advance(float dt);

private:
    struct Glide {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };

    float clamped(float offset) const;
    void advanceGlide(float dt);
    void coast(float dt);

    float m_offset = 0;
    float m_lowest = 0;
    float m_slack = 0;
    float m_speed = 0;
    std::optional<Glide> m_glide;
};

} // namespace gui
