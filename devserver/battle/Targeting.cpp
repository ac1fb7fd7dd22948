/*
 * Answers who stands where on the field, whom an effect reaches and where a card is worth playing.
 * The functions work on a Field shared by both sides, 0 and 1, and hand out pointers into it, so a
 * result is good only while its fighters stay in the field. Both targetsOf and usefulPlaces rest
 * on isCovered, which keeps the places offered in line with the fighters hit.
 */
#include "devserver/battle/Targeting.h"

#include <algorithm>

namespace devserver {
namespace {

using Action = tables::SkillEffect::Action;
using Area = tables::SkillEffect::Area;
using Cell = tables::SkillCard::Cell;

constexpr int kCells = 9;

// Random and Weakest cover the whole side here; targetsOf narrows them down afterwards.
bool isCovered(const Fighter& fighter, Area area, int aimedCell) {
    // A stand-alone fighter on the aimed cell, so that row and column are worked out by the same
    // methods for both.
    const Fighter aim{.cell = aimedCell};
    switch (area) {
        case Area::Target: return fighter.cell == aim.cell;
        case Area::Row: return fighter.row() == aim.row();
        case Area::Column: return fighter.column() == aim.column();
        default: return true;
    }
}

Cell contentOf(const Fighter* occupant) {
    if (!occupant) return Cell::Empty;
    return occupant->isAlive() ? Cell::Living : Cell::Dead;
}

// Summon needs the cell itself empty and Revive needs a fallen fighter on it. Other effects need
// just one living fighter within the area, so the aimed cell may be empty.
bool hasEffect(Field& field, const tables::SkillEffect& effect, Place place) {
    const Cell content = contentOf(fighterAt(field, place));
    if (effect.action == Action::Summon) return content == Cell::Empty;
    if (effect.action == Action::Revive) return content == Cell::Dead;
    return std::ranges::any_of(living(field, place.side),
                               [&](const Fighter* fighter) { return isCovered(*fighter, effect.area, place.cell); });
}

} // namespace

Targets living(Field& field, int side) {
    Targets fighters;
    for (Fighter& fighter : field) {
        if (fighter.side == side && fighter.isAlive()) fighters.push_back(&fighter);
    }
    return fighters;
}

// Finds the fallen too, which reviving depends on. Null means that the cell is empty.
Fighter* fighterAt(Field& field, Place place) {
    const auto found = std::ranges::find_if(
        field, [&](const Fighter& fighter) { return fighter.side == place.side && fighter.cell == place.cell; });
    return found == field.end() ? nullptr : &*found;
}

// Needs at least one living enemy. The column is compared first: an enemy in column 0 one row
// away, (0, 1), comes before one in column 1 in the same row, (1, 0).
Place opponentOf(Field& field, const Fighter& fighter) {
    const Fighter* nearest = std::ranges::min(living(field, 1 - fighter.side), {}, [&](const Fighter* enemy) {
        return std::pair(enemy->column(), std::abs(enemy->row() - fighter.row()));
    });
    return {nearest->side, nearest->cell};
}

Targets targetsOf(Field& field, const tables::SkillEffect& effect, Place aim, base::Random& random) {
    // living would leave out the fallen, so a revival looks up its cell directly. Someone must lie
    // there.
    if (effect.action == Action::Revive) return {fighterAt(field, aim)};

    Targets targets = living(field, aim.side);
    std::erase_if(targets, [&](const Fighter* fighter) { return !isCovered(*fighter, effect.area, aim.cell); });
    if (effect.area == Area::Random) {
        random.shuffle(targets);
    } else if (effect.area == Area::Weakest) {
        std::ranges::stable_sort(targets, {}, &Fighter::health);
    } else {
        std::ranges::stable_partition(targets, [&](const Fighter* fighter) { return fighter->cell == aim.cell; });
        // Returns before the cut below, so count limits only Random and Weakest.
        return targets;
    }
    targets.resize(std::min<std::size_t>(targets.size(), effect.count));
    return targets;
}

std::vector<Place> usefulPlaces(Field& field, const tables::SkillCard& card, int side) {
    std::vector<Place> places;
    for (int index = 0; index < 2 * kCells; ++index) {
        // Cells count from 1: index 13 is side 1, cell 5.
        const Place place{index / kCells, index % kCells + 1};
        const bool accepted = card.accepts(contentOf(fighterAt(field, place)), place.side == side);
        if (accepted && hasEffect(field, card.effect, place)) places.push_back(place);
    }
    return places;
}

} // namespace devserver
