/*
 * Moves one offset by drag, glide or coasting. A glide takes precedence over speed, and jumps,
 * glides and drags clear the speed. Whatever leaves the offset beyond an end finishes with a glide
 * back to that end.
 */
#include "gui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"

namespace gui {
namespace {

/// The rates, per second, at which speed decays within and beyond the ends.
constexpr float kFriction = 3;
constexpr float kEdgeFriction = 30;
constexpr float kRestSpeed = 12;
/// The share of a drag beyond an end that the content follows.
constexpr float kEdgeGive = 0.4f;
constexpr float kReboundTime = 0.3f;

} // namespace

bool ScrollAxis::isMoving() const {
    return m_glide || m_speed != 0;
}

float ScrollAxis::clamped(float offset) const {
    return std::clamp(offset, m_lowest, 0.f);
}

void ScrollAxis::jumpTo(float offset) {
    m_offset = clamped(offset);
    m_speed = 0;
    m_glide.reset();
}

void ScrollAxis::glideTo(float offset, float duration) {
    if (duration <= 0) return jumpTo(offset);
    m_speed = 0;
    m_glide = Glide{.from = m_offset, .to = clamped(offset), .duration = duration};
}

void ScrollAxis::dragBy(float distance) {
    // Recovers the finger's full travel from the damped offset, then damps it again. From 0, a
    // drag of 50 shows 20; 10 more gives 20 / 0.4 + 10 = 60, which shows 24.
    const float finger = clamped(m_offset) + (m_offset - clamped(m_offset)) / kEdgeGive + distance;
    m_offset = clamped(finger) + std::clamp((finger - clamped(finger)) * kEdgeGive, -m_slack, m_slack);
    m_speed = 0;
    m_glide.reset();
}

void ScrollAxis::release(float speed) {
    // `glideTo` clamps its target, so this ends at the nearest end.
    if (m_offset != clamped(m_offset)) return glideTo(m_offset, kReboundTime);
    m_speed = speed;
}

void ScrollAxis::advance(float dt) {
    if (m_glide) return advanceGlide(dt);
    if (m_speed != 0) coast(dt);
}

void ScrollAxis::advanceGlide(float dt) {
    m_glide->elapsed += dt;
    // Eases out: halfway through the time, 1 - 0.125 = 0.875 of the way is done.
    const float rest = std::max(0.f, 1 - m_glide->elapsed / m_glide->duration);
    m_offset = engine::mix(m_glide->from, m_glide->to, 1 - rest * rest * rest);
    if (rest == 0) m_glide.reset();
}

void ScrollAxis::coast(float dt) {
    const float friction = m_offset == clamped(m_offset) ? kFriction : kEdgeFriction;
    const float decay = std::exp(-friction * dt);
    // The exact distance under exponential decay, so the frame rate doesn't change where it stops.
    const float reached = m_offset + m_speed * (1 - decay) / friction;
    m_offset = std::clamp(reached, m_lowest - m_slack, m_slack);
    m_speed *= decay;
    if (m_offset != reached || std::abs(m_speed) < kRestSpeed) release(0);
}

} // namespace gui
