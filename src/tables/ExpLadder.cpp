/*
 * Reads a non-empty list of amounts above zero and looks them up by grade.
 */
#include "tables/ExpLadder.h"

#include <algorithm>

namespace tables {

ExpLadder ExpLadder::read(const Json& json) {
    ExpLadder ladder;
    ladder.m_rows = json.as<std::vector<std::int64_t>>();
    // The emptiness test must come first, because std::ranges::min is undefined for an empty
    // range.
    json.require(!ladder.m_rows.empty() && std::ranges::min(ladder.m_rows) > 0, "expected positive amounts");
    return ladder;
}

std::optional<std::int64_t> ExpLadder::exp(int grade) const {
    if (grade < 1 || grade > size()) return std::nullopt;
    return m_rows[grade - 1];
}

} // namespace tables
