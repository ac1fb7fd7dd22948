/*
 * Pairs up a flat list of numbers as template id and star.
 */
#include "tables/Partner.h"

namespace tables {

std::vector<Partner> readPartners(const Json& record, std::string_view field) {
    const auto numbers = record.get<std::vector<int>>(field, {});
    std::vector<Partner> partners;
    // Adding to i instead of subtracting from the unsigned size keeps an empty list from wrapping
    // around. [7, 2, 9] gives only {7, 2}.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) partners.push_back({numbers[i], numbers[i + 1]});
    return partners;
}

} // namespace tables
