#include "tables/EquipGrow.h"

namespace tables {

EquipGrow EquipGrow::read(const Json& json) {
    EquipGrow grow;
    const Json gold = json["upGold"];
    gold.read("base", grow.m_base);
    gold.read("perQuality", grow.m_perQuality);
    gold.read("perLevel", grow.m_perLevel);
    gold.read("levelFactor", grow.m_levelFactor);
    gold.read("levelFactorPerQuality", grow.m_levelFactorPerQuality);
    grow.m_gains = readByProperty<std::vector<int>>(json["upPorp"]);
    return grow;
}

std::int64_t EquipGrow::getUpGold(int quality, int level) const {
    return base::saturated(getUpGold(quality, level, 1));
}

base::Wide EquipGrow::getUpGold(int quality, int level, int steps) const {
    if (steps <= 0) return 0;
    // Each step costs `first + level * perLevel`, so the sum over the steps is worked out at once: a level sent near
    // the end of the number range would otherwise take billions of additions.
    using base::Wide;
    const Wide first = m_base + m_perQuality * quality;
    const Wide perLevel = Wide{quality} * (m_levelFactor + m_levelFactorPerQuality * quality) * m_perLevel;
    const Wide levels = Wide{steps} * level + Wide{steps} * (steps - 1) / 2;
    return steps * first + perLevel * levels;
}

int EquipGrow::getUpPorp(int quality, PropertyType type) const {
    const auto gains = m_gains.find(type);
    if (gains == m_gains.end() || quality < 1 || quality > std::ssize(gains->second)) return 0;
    return gains->second[quality - 1];
}

} // namespace tables
