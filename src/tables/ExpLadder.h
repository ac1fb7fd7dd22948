#pragma once

#include "tables/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tables {

/// The experience that each level takes, counted from the last level-up.
class ExpLadder {
public:
    static ExpLadder read(const Json& json);

    /// What it takes to leave a level; nothing for a level without a row.
    std::optional<std::int64_t> exp(int grade) const;
    /// The number of rows. That of the player's ladder is the level cap.
    int size() const { return static_cast<int>(m_rows.size()); }

private:
    std::vector<std::int64_t> m_rows;
};

} // namespace tables
