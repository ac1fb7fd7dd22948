/*
 * Derives a piece's stats, strengthening cost and sale value from its template and level, and
 * compares two templates for a swap. Strengthened stats build on the plain ones, and both gold
 * amounts use the same growth table.
 */
#include "formulas/Gear.h"

#include "tables/EquipGrow.h"

#include <algorithm>

namespace formulas {

using tables::Bonus;
using tables::Equipment;

std::vector<Bonus> getArmingAbilities(const tables::Tables& tables, int templateId) {
    const Equipment* equipment = tables.getArmingDataByKey(templateId);
    if (!equipment) return {};
    std::vector<Bonus> stats;
    for (const Bonus& line : equipment->primarys) {
        // Lines of one attribute merge into its first occurrence, which keeps callers to one entry
        // per type.
        const auto earlier = std::ranges::find(stats, line.type, &Bonus::type);
        if (earlier == stats.end()) {
            stats.push_back(line);
        } else {
            earlier->flat += line.flat;
            earlier->percent += line.percent;
        }
    }
    return stats;
}

std::vector<Bonus> getUpArmingAbilities(const tables::Tables& tables, Piece piece) {
    std::vector<Bonus> stats = getArmingAbilities(tables, piece.templateId);
    for (Bonus& stat : stats) {
        // An unknown template yields no stats, so the loop never reaches this lookup for one.
        const int quality = tables.equipDataInfo().at(piece.templateId).character;
        // Growth depends on quality and attribute and scales with the level; level 0 adds nothing,
        // and the percent part stays as it is.
        stat.flat += static_cast<double>(piece.grade) * tables.equipGrow().getUpPorp(quality, stat.type);
    }
    return stats;
}

std::int64_t strengthenCost(const tables::Tables& tables, Piece piece, int steps) {
    const Equipment* equipment = tables.getArmingDataByKey(piece.templateId);
    if (!equipment) return 0;
    return base::saturated(tables.equipGrow().getUpGold(equipment->character, piece.grade, steps));
}

std::int64_t saleValue(const tables::Tables& tables, Piece piece) {
    const Equipment* equipment = tables.getArmingDataByKey(piece.templateId);
    if (!equipment) return 0;
    // Counts the steps from level 0 up to the present one. With a price of 200 and 1000 spent, the
    // sale brings 200 + 800 = 1000.
    const base::Wide spent = tables.equipGrow().getUpGold(equipment->character, 0, piece.grade);
    return base::saturated(equipment->price + spent * 4 / 5);
}

bool isBetterGear(const Equipment& candidate, const Equipment& worn, int heroGrade, int heroClass) {
    // Equal quality is not better, so two such pieces never suggest swapping back and forth.
    return candidate.fits(heroClass) && candidate.type == worn.type && candidate.openGrade <= heroGrade &&
           candidate.character > worn.character;
}

} // namespace formulas
