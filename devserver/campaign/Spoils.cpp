/*
 * Works out the rewards for a card, a boss rematch or a sweep, and trains the formation's heroes.
 * The three reward methods each start from wages, which turns a number of stars into experience
 * and silver, and then add drops from the stage's list to the same Grant. Random drops go through
 * addRandomDrop, which thins out sale items in early chapters. The Grant is returned to the
 * caller, whereas trainHeroes writes straight into the account.
 */
#include "devserver/campaign/Spoils.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/account/Holdings.h"
#include "formulas/Experience.h"
#include "protocol/lineup.pb.h"
#include "tables/ExpLadder.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::award;
using namespace proto::pve;

// Passed as the amount for a hero or skill card, this asks for the whole thing; a positive amount
// counts fragments.
constexpr int kWhole = 0;
constexpr int kTutorialCompanion = 600005;
constexpr int kRematchStars = 5;
constexpr int kSweepStars = 8;
constexpr int kCoinsPerStarAndLevel = 20;
/// An apple sells for more than a whole early chapter of fights pays: there a card that draws a thing made only to be
/// sold keeps it this seldom, and draws again among the rest otherwise.
constexpr int kLastEarlyChapter = 3;
constexpr double kEarlyMoneyChance = 0.05;

/// The experience between this stage's level and the next stage's; half a level where the two are the same.
std::int64_t experienceOf(const tables::Tables& tables, const StageRun& run) {
    const tables::ExpLadder& ladder = tables.experienceDataInfo();
    // A hidden stage has no successor to grow towards, so its gap stays 0 and the half level below
    // applies.
    const int next = run.isHidden() ? run.level() : levelOfStage(tables, run.stage.id + 1);
    std::int64_t gap = 0;
    // The upper end is left out: from level 5 to 7 this adds the steps of levels 5 and 6.
    for (int level = run.level(); level < next; ++level) gap += ladder.exp(level).value();
    return std::max<std::int64_t>(gap, ladder.exp(run.level()).value() / 2);
}

} // namespace

Spoils::Spoils(Context& context, state::Account& account, const StageRun& run)
    : m_context(context), m_account(account), m_run(run) {}

// Reads the waiting card and, through addEncounter, whether the stage is passed. resolveCard
// clears the one and may change the other, hence the order of calls. An elite monster gives two
// independent random drops.
Grant Spoils::ofCard() {
    Grant grant = wages(m_run.cardWorth());
    if (m_run.card() == RANDOMEVENT) {
        addEncounter(grant);
    } else if (m_run.card() == BOSSWAR) {
        addFirstClear(grant);
    } else {
        addRandomDrop(grant);
    }
    if (m_run.card() == ELITEMONSTER) addRandomDrop(grant);
    return grant;
}

// Pays two of the first thing on the list, where the first clear gives one, or a whole hero or
// card.
Grant Spoils::ofBossRematch() {
    Grant grant = wages(kRematchStars);
    const auto drops = m_context.tables.pveDrop().of(m_run.address);
    if (!drops.empty()) grant.add(drops.front().type, 2, drops.front().id);
    return grant;
}

Grant Spoils::ofSweep() {
    Grant grant = wages(kSweepStars);
    // Each draw builds its list anew, so two draws can bring the same piece.
    for (int draws = m_context.random.between(1, 2); draws > 0; --draws) addRandomDrop(grant, true);
    return grant;
}

// Each hero in the formation gets the full gain; it is not shared out. The formation must name
// only heroes that the account holds, since the lookup's result is dereferenced at once.
std::vector<proto::general::GeneralExp> Spoils::trainHeroes() {
    const std::int64_t gain = m_context.tables.getGeneralExpByKey(m_run.level());
    std::vector<proto::general::GeneralExp> trained;
    for (const auto& point : lineupOf(m_account, proto::lineup::pve).point()) {
        auto& hero = *findHero(m_account, point.generalid());
        const auto [grade, exp] =
            formulas::addHeroExp(m_context.tables, {hero.grade(), hero.exp()}, gain, m_account.member().grade());
        hero.set_grade(grade);
        hero.set_exp(static_cast<int>(exp));
        auto& line = trained.emplace_back();
        line.set_id(hero.id());
        line.set_grade(grade);
        line.set_exp(hero.exp());
    }
    return trained;
}

Grant Spoils::wages(int stars) {
    const int all = m_run.stage.stageamount;
    Grant grant(m_context, m_account);
    // Rounds up, so that the shares of a stage's stars never add up to less than its experience.
    // With 101 experience, 3 stars and 20 in all, (303 + 19) / 20 gives 16. The stage's star total
    // must not be 0.
    grant.add(EXP, (experienceOf(m_context.tables, m_run) * stars + all - 1) / all);
    grant.add(SILVER, kCoinsPerStarAndLevel * stars * m_run.level());
    return grant;
}

void Spoils::addEncounter(Grant& grant) {
    // The companion comes only while the tutorial is uncleared; exploring it again brings an
    // ordinary gift.
    if (m_run.isTutorial() && !m_run.isPass()) {
        grant.add(GENERAL, kWhole, kTutorialCompanion);
        return;
    }
    const tables::Award gifts[]{{ATTACK_TOKEN, 0, 5}, {GOLD, 0, 10}, {ITEM, tables::item::kSweepTicket, 2}};
    grant.add(m_context.random.pick(gifts));
}

/// A boss leaves the first thing on the stage's list; a hero or a card comes whole.
void Spoils::addFirstClear(Grant& grant) {
    const auto drops = m_context.tables.pveDrop().of(m_run.address);
    if (!drops.empty()) grant.add(drops.front().type, comesInFragments(drops.front()) ? kWhole : 1, drops.front().id);
    // This draws from the full list, so it may repeat the thing just given.
    addRandomDrop(grant);
    for (const tables::Award& award : m_run.stage.throughAwards) grant.add(award);
}

void Spoils::addRandomDrop(Grant& grant, bool equipmentOnly) {
    std::vector<tables::Drop> drops;
    for (const tables::Drop& drop : m_context.tables.pveDrop().of(m_run.address)) {
        if (!equipmentOnly || (drop.type == ARMING && !comesInFragments(drop))) drops.push_back(drop);
    }
    if (drops.empty()) return;
    // A copy, because the list it came from may be thinned out below.
    tables::Drop drop = m_context.random.pick(drops);
    // With one sale item among five drops, it is picked in 1 of 5 cases and kept in 5% of those,
    // so it comes about once in 100 draws. If the list holds nothing but sale items, a failed roll
    // brings no drop.
    if (isRareHere(drop) && !m_context.random.chance(kEarlyMoneyChance)) {
        std::erase_if(drops, [this](const tables::Drop& other) { return isRareHere(other); });
        if (drops.empty()) return;
        drop = m_context.random.pick(drops);
    }
    grant.add(drop.type, 1, drop.id);
}

bool Spoils::isRareHere(const tables::Drop& drop) const {
    if (m_run.address.chapter > kLastEarlyChapter || drop.type != ITEM) return false;
    const tables::Item* item = m_context.tables.getItemDataByKey(drop.id);
    return item && item->isMoney();
}

bool Spoils::comesInFragments(const tables::Drop& drop) const {
    // ARMING covers both gear and skill cards; only an id found in the skill card table comes in
    // fragments.
    return drop.type == GENERAL || (drop.type == ARMING && m_context.tables.getSkillCardDataByKey(drop.id));
}

} // namespace devserver
