#pragma once

#include <vector>

namespace devserver {

/// The ids of the functions that open above the first level and up to the second.
std::vector<int> functionsOpenedBetween(int fromLevel, int toLevel);

} // namespace devserver
