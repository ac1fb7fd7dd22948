#pragma once

#include "base/Random.h"
#include "support/Driver.h"

namespace robustness {

/// Plays at random through real touches. The same seed plays the same game.
class Monkey {
public:
    Monkey(support::Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

    /// One tap, drag, text, press of the back key or pause.
    void act();

private:
    engine::Vec2 anywhere();
    /// Anywhere when nothing can be touched.
    engine::Vec2 somethingTouchable();

    support::Driver& m_driver;
    base::Random m_random;
};

} // namespace robustness
