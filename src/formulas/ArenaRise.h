#pragma once

namespace formulas {

/// The diamonds that a rise of the best arena rank from `oldBest` to `newBest` is worth, rounded down. Only a rise
/// within one band, or across a single boundary, counts.
int rankUpReward(int oldBest, int newBest);

} // namespace formulas
