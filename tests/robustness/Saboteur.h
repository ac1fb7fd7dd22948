#pragma once

#include "base/Random.h"
#include "support/Driver.h"

namespace robustness {

/// Makes the network and the server fail at random.
class Saboteur {
public:
    Saboteur(support::Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

    /// Adds one fault to those in force.
    void strike();
    /// Ends them all.
    void relent();

private:
    void spoilCode(int code);

    support::Driver& m_driver;
    base::Random m_random;
};

} // namespace robustness
