/*
 * Draws an army of five level 30 fighters, a mix of open heroes and monsters, with one hand card
 * for each. All chance comes from the caller's generator, so adding or reordering draws changes
 * the army that a given generator state yields.
 */
#include "support/loopback/RandomArmy.h"

#include "devserver/battle/Roster.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace support {

devserver::Army randomArmy(const tables::Tables& tables, base::Random& random, std::int64_t roleId) {
    constexpr int kLevel = 30;
    std::vector<int> heroes;
    for (const auto& hero : tables.generalDataInfo()) {
        if (hero.IsOpen) heroes.push_back(hero.id);
    }
    const auto monsters = devserver::monsterFigures();
    std::vector cells{1, 2, 3, 4, 5, 6, 7, 8, 9};
    random.shuffle(cells);
    // Keeping the first five of nine shuffled cells gives each fighter its own; separate draws
    // could repeat one.
    cells.resize(5);

    devserver::Army army{
        .roleId = roleId, .name = roleId == devserver::Army::kMonsters ? "冥界军团" : "宙斯之子", .grade = kLevel};
    for (const int cell : cells) {
        auto& fighter = army.fighters.emplace_back(
            random.chance(0.75) ? devserver::heroFighter(tables, {random.pick(heroes), kLevel}, cell)
                                : devserver::monsterFighter(random.pick(monsters), kLevel, cell, 1.3));
        fighter.unit.set_initmp(random.between(0, 4) * 25);
        army.hand.push_back(devserver::handCard(tables, random.pick(tables.skillCardDataInfo()).id));
    }
    return army;
}

} // namespace support
