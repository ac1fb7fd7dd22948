/*
 * Expands star-up bonuses written per hero class into one record per open hero, pairing each bonus
 * with the cost at the same position.
 */
#include "tables/StarUp.h"

#include "tables/HeroTemplate.h"

namespace tables {

namespace {

/// The bonus is written [attribute, amount] or [attribute, percent, "%"].
StarUpStep readStep(const Json& cost, const Json& bonus, const std::string& label) {
    // Two entries such as [attribute, 5] add a flat 5; a third entry, "%", makes it 5 percent.
    const bool isPercentage = bonus.items().size() > 2;
    bonus.require(!isPercentage || bonus.at(2).as<std::string>() == "%", "the third entry must be \"%\"");
    return {cost.get<int>("fragment"),
            cost.get<std::vector<ItemCount>>("needItem"),
            {{label, readPropertyType(bonus.at(0)), bonus.at(1).as<int>(), isPercentage}}};
}

std::vector<StarUpStep> readSteps(const Json& bonuses, const Json& file) {
    std::vector<StarUpStep> steps;
    for (const Json& bonus : bonuses.items()) {
        // The count of finished steps is the index of the next cost: the first bonus takes
        // costs[0], for star 1 to 2.
        steps.push_back(readStep(file["costs"].at(steps.size()), bonus, file.get<std::string>("describ")));
    }
    return steps;
}

} // namespace

Table<StarUpSteps> readStarUps(const Json& file, const Table<HeroTemplate>& heroes) {
    std::map<int, std::vector<StarUpStep>> stepsOfClass;
    for (const auto& [id, bonuses] : file["bonusesOfClass"].entries()) stepsOfClass[id] = readSteps(bonuses, file);

    std::vector<StarUpSteps> records;
    for (const HeroTemplate& hero : heroes) {
        // A class without bonuses yields an empty list here, so stepFrom returns null for its
        // heroes.
        if (hero.IsOpen) records.push_back({hero.id, stepsOfClass[hero.soldierType]});
    }
    return Table(std::move(records));
}

} // namespace tables
