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
    const std::int64_t levelFactor = quality * (m_levelFactor + m_levelFactorPerQuality * quality);
    return m_base + m_perQuality * quality + level * levelFactor * m_perLevel;
}

int EquipGrow::getUpPorp(int quality, PropertyType type) const {
    const auto gains = m_gains.find(type);
    if (gains == m_gains.end() || quality < 1 || quality > std::ssize(gains->second)) return 0;
    return gains->second[quality - 1];
}

} // namespace tables
