/*
 * Declares the entry points of the benchmarks, split by area of the game. The functions return
 * nothing: results go into the Report that the caller passes in and keeps, so several of them can
 * fill the same one in turn, and the order of the calls is left to the caller.
 */
#pragma once

#include <string_view>

#include "Report.h"

namespace bench {

void measureSprites(Report& report);
void measureChallenges(Report& report);
void measureChallengeEvents(Report& report);
void measureExpedition(Report& report);
void measureCity(Report& report);
void measureStage(Report& report);
void measureFormation(Report& report);
void measureActivities(Report& report);
void measureBonuses(Report& report);
void measureBattle(Report& report);
void measureBag(Report& report);
void measureLaunch(Report& report);
void measureMemory(Report& report);
void measureHeroes(Report& report);
void measureSkillCards(Report& report);
void measureSocial(Report& report);
void measureGuild(Report& report);
void measureCardDraw(Report& report);
void measureObtain(Report& report);
void measureQuickEquip(Report& report);
void measureAuction(Report& report);
void measureRewards(Report& report);
void measureLists(Report& report);
/// The screens of that name only, or every one when it is empty.
void measureListsOf(Report& report, std::string_view only);
void measureCountdowns(Report& report);

} // namespace bench
