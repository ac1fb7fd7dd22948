/*
 * Builds what other players see of an account: its formation, fighting force and portrait, each
 * computed from the account on request.
 */
#include "devserver/challenges/Showing.h"

#include "devserver/account/Holdings.h"
#include "devserver/battle/Battle.h"
#include "devserver/battle/Roster.h"
#include "formulas/Attributes.h"

namespace devserver {

proto::battle::BattleLineupGPB shownFormation(const tables::Tables& tables, state::Account& account, int type) {
    return shownLineup(tables, armyOf(tables, account, type));
}

// Placed ids without a matching hero are skipped, so an empty formation gives 0 here, whereas
// `shownFormation` refuses it.
std::int64_t fightingOf(const tables::Tables& tables, state::Account& account, int type) {
    std::int64_t sum = 0;
    for (const auto& point : lineupOf(account, type).point()) {
        if (const auto* hero = findHero(account, point.generalid())) {
            sum += formulas::getGeneralfFightingForce(tables, heroStateOf(account, *hero, type));
        }
    }
    return sum;
}

int portraitOf(const state::Account& account) {
    const std::string& portrait = account.member().headportrait();
    // The text must start with a number, or std::stoi throws.
    return portrait.empty() ? 0 : std::stoi(portrait);
}

} // namespace devserver
