#include "devserver/account/Unlocks.h"

namespace devserver {
namespace {

struct Unlock {
    int functionId;
    int level;
};

constexpr Unlock kUnlocks[]{
    {5, 1},   // heroes
    {10, 1},  // sign-in
    {12, 1},  // mail
    {14, 1},  // bag
    {15, 1},  // settings
    {20, 1},  // store
    {21, 1},  // formations
    {23, 1},  // skill cards
    {22, 2},  // card draw
    {27, 10}, // composing skill cards
    {13, 15}, // friends
    {26, 20}, // arena
    {35, 25}, // activity instances
    {18, 26}, // guild
    {30, 28}, // hero trials
    {34, 32}, // floor tower
    {32, 40}, // auction house
};

} // namespace

std::vector<int> functionsOpenedBetween(int fromLevel, int toLevel) {
    std::vector<int> ids;
    for (const auto& [functionId, level] : kUnlocks) {
        if (level > fromLevel && level <= toLevel) ids.push_back(functionId);
    }
    return ids;
}

} // namespace devserver
