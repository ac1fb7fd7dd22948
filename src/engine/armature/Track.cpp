/*
 * Finds the two keys around a time and blends their values, shaped by the ease of the later key.
 * Before the first key and after the last, the value is held.
 */
#include "engine/armature/Track.h"

#include "engine/Easing.h"
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {
namespace {

float bounce(float t) {
    // Each arc is lowest only in its own stretch, so the minimum picks the right one; the last
    // reaches 1 at t = 1.
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    return std::min({arc(0, 0), arc(6 / 11.f, 0.75f), arc(9 / 11.f, 0.9375f), arc(21 / 22.f, 0.984375f)});
}

float eased(Track::Ease shape, float t) {
    static const Easing backIn = ease::backIn();
    static const Easing backOut = ease::backOut();
    static const Easing elastic = ease::elasticOut();
    const float rest = 1 - t;
    switch (shape) {
        using enum Track::Ease;
        case Linear: return t;
        case In: return t * t;
        case Out: return 1 - rest * rest;
        case InOut: return t * t * (3 - 2 * t);
        case Rush: return t * t * t * t;
        case Burst: return 1 - rest * rest * rest * rest;
        case BackIn: return backIn(t);
        case BackOut: return backOut(t);
        case Elastic: return elastic(t);
        case Bounce: return bounce(t);
        // Holds the earlier key's value until the next key's time.
        case Step: return 0;
    }
    return t;
}

} // namespace

float Track::at(float time) const {
    // Needs at least one key.
    if (time < keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Strictly later than the time, so the division below never meets a zero span, even with equal
    // key times.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& last = *std::prev(next);
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace engine
