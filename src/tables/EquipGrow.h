#pragma once

#include "base/Arithmetic.h"
#include "tables/Property.h"

#include <cstdint>
#include <map>
#include <vector>

namespace tables {

/// What strengthening worn gear costs and gives.
class EquipGrow {
public:
    static EquipGrow read(const Json& json);

    /// The gold coins for the step from a strengthening level to the next.
    std::int64_t getUpGold(int quality, int level) const;
    /// The gold coins for so many steps up from a level, exactly: no level or count of steps can overflow it.
    base::Wide getUpGold(int quality, int level, int steps) const;
    /// What one level adds to an attribute; 0 for a quality or attribute that does not grow.
    int getUpPorp(int quality, PropertyType type) const;

private:
    std::int64_t m_base = 0;
    std::int64_t m_perQuality = 0;
    std::int64_t m_perLevel = 0;
    std::int64_t m_levelFactor = 0;
    std::int64_t m_levelFactorPerQuality = 0;
    std::map<PropertyType, std::vector<int>> m_gains;
};

} // namespace tables
