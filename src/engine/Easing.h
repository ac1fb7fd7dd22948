#pragma once

#include <functional>

namespace engine {

/// Maps progress 0..1 to eased progress, which may overshoot in between.
using Easing = std::function<float(float)>;

namespace ease {

Easing in(float rate);  ///< t to the power of `rate`
Easing out(float rate); ///< t to the power of 1 / `rate`
Easing inOut(float rate);
Easing sineIn();
Easing sineOut();
Easing sineInOut();
Easing backIn();
Easing backOut();
Easing backInOut();
Easing elasticIn(float period = 0.3f);
Easing elasticOut(float period = 0.3f);
Easing elasticInOut(float period = 0.45f);

} // namespace ease
} // namespace engine
