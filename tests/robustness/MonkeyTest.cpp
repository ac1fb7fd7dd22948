#include "robustness/RandomPlayTest.h"
#include "robustness/Saboteur.h"

namespace robustness {
namespace {

class MonkeyTest : public RandomPlayTest {
protected:
    /// Long runs are split over seeds; the count says how much each part played, also when it stopped early.
    void TearDown() override { RecordProperty("inputs", std::to_string(played)); }
};

TEST_P(MonkeyTest, NothingBreaksAndThereIsAlwaysAWayHome) {
    constexpr int kStormLength = 300;
    constexpr double kFaultChance = 0.03;
    Saboteur saboteur(*this, random.next());

    while (played < setting("ZARNO_INPUTS", 2000) && !HasFailure()) {
        SCOPED_TRACE(fmt::format("after {} inputs", played));
        for (int step = 0; step < kStormLength; ++step, ++played) {
            if (random.chance(kFaultChance)) saboteur.strike();
            monkey.act();
        }
        saboteur.relent();
        findWayHome();
        // Left alone, the monkey would log out and spend the rest of the run as a newcomer.
        if (random.chance(0.5)) setOut();
    }
}

INSTANTIATE_TEST_SUITE_P(Level, MonkeyTest, testing::Values(1, 30, 80), testing::PrintToStringParamName());

} // namespace
} // namespace robustness
