#include "formulas/ArenaRise.h"

namespace formulas {
namespace {

struct Band {
    int oldAbove, oldAtMost, newAtLeast, newBelow;
    int tenthsOld; ///< A tenth of points per place above the boundary.
    int boundary;
    int tenthsNew; ///< ... and below it.
};

/// The rise is paid by the places crossed, at the rate of the band in which they lie.
constexpr Band kRates[]{
    {2000, 10000, 2000, 10001, 1, 0, 0}, {2000, 10000, 1000, 2000, 1, 2000, 3}, {1000, 2000, 1000, 2000, 3, 0, 0},
    {1000, 2000, 500, 1000, 3, 1000, 5}, {500, 1000, 500, 1000, 5, 0, 0},       {500, 1000, 100, 500, 5, 500, 10},
    {100, 500, 100, 500, 10, 0, 0},      {100, 500, 1, 100, 10, 100, 100},      {1, 100, 1, 100, 100, 0, 0},
};

} // namespace

int rankUpReward(int oldBest, int newBest) {
    for (const Band& band : kRates) {
        if (oldBest <= band.oldAbove || oldBest > band.oldAtMost) continue;
        if (newBest < band.newAtLeast || newBest >= band.newBelow) continue;
        const int tenths = band.boundary == 0 ? band.tenthsOld * (oldBest - newBest)
                                              : band.tenthsOld * (oldBest - band.boundary) +
                                                    band.tenthsNew * (band.boundary - newBest);
        return tenths / 10;
    }
    return 0;
}

} // namespace formulas
