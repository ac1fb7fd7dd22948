/*
 * Builds each curve as a closure over its parameters. Some accelerating curves are written out,
 * and most decelerating and two-sided ones are derived from them by `reversed` and `mirrored`.
 */
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTenPercentOvershoot = 1.70158f;

Easing reversed(Easing in) {
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

Easing mirrored(Easing in) {
    // Both halves meet at 0.5 if `in(1)` is 1. With the square as `in`, 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Easing back(float overshoot) {
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

} // namespace

Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
    return in(1 / rate);
}

Easing inOut(float rate) {
    return mirrored(in(rate));
}

Easing sineIn() {
    return [](float t) { return 1 - std::cos(t * kPi / 2); };
}

Easing sineOut() {
    return reversed(sineIn());
}

Easing sineInOut() {
    return mirrored(sineIn());
}

Easing backIn() {
    return back(kTenPercentOvershoot);
}

Easing backOut() {
    return reversed(backIn());
}

Easing backInOut() {
    return mirrored(back(kTenPercentOvershoot * 1.525f));
}

Easing elasticIn(float period) {
    // The cosine is 1 at the end, so the curve lands on 1. At 0 a remnant of up to 2^-10 would be
    // left, hence the forced 0.
    return [period](float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period); };
}

Easing elasticOut(float period) {
    return reversed(elasticIn(period));
}

Easing elasticInOut(float period) {
    return mirrored(elasticIn(period));
}

} // namespace engine::ease
