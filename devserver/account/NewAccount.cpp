/*
 * Builds a new account in memory, either a bare one for the tutorial or one fitted out for a given
 * level. Possessions go through a single Grant, which changes the account at once, so later steps
 * can already read the heroes and cards that it gave. The order matters: the formation is filled
 * from the front of the hero and card lists, training then raises what is there, and only
 * afterwards come the spare pieces and fragments. The Grant is neither pushed nor taken, as there
 * is no session to tell.
 */
#include "devserver/account/NewAccount.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/account/Unlocks.h"
#include "formulas/CardSlots.h"
#include "formulas/Experience.h"
#include "tables/Avatars.h"
#include "tables/Chapters.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/RandomNames.h"
#include "tables/Stage.h"
#include "tables/Tables.h"
#include "tables/TierTable.h"

namespace devserver {
namespace {

using namespace proto::award;

constexpr int kNameAttempts = 50;
constexpr int kStamina = 120;
constexpr int kBagSize = 999;
constexpr int kSeededPotions = 10;
constexpr int kSeededStones = 20;
constexpr int kSeededCardFragments = 30;
/// In the order in which players come by them. The first five stand on kCells, which leaves cell 1 for a summon.
constexpr int kHeroes[]{600001, 600008, 600005, 600003, 600026, 600032, 600031, 600010, 600002, 600012, 600006, 600022};
constexpr int kCells[]{2, 7, 9, 8, 3};
constexpr int kHeroOfLevelUpGuide = 600008;
/// A made account's heroes stand this far below the player, so that they can still be levelled; never at level 1,
/// which is the hero level-up lesson's cue.
constexpr int kHeroLevelsBehind = 5;
constexpr int kMainSkill = 12;
constexpr int kFirstStarSkill = 1;
constexpr int kCards[]{501, 508, 506, 507, 502, 500029, 500024, 503, 500025, 500027};

// Stamina starts at its maximum. The lower bound of the unlock range is exclusive, so starting
// from 0 includes the functions that open at level 1.
void setUpMember(proto::member::MemberGPB& member, std::int64_t id, int level) {
    member.set_id(id);
    member.set_grade(level);
    member.set_headportrait(std::to_string(tables::Avatars::kDefault));
    member.set_attacktoken(kStamina);
    member.set_maxattacktoken(kStamina);
    member.set_maxgencolumn(kBagSize);
    member.set_maxskillcradcolumn(kBagSize);
    member.set_maxstoragecolumn(kBagSize);
    for (const int function : functionsOpenedBetween(0, level)) member.add_functionid(function);
}

// Takes heroes and cards from the front of the account's lists, so it relies on the order in which
// they were given. The hero count must not exceed the size of kCells, which is indexed without a
// check. Counts larger than the lists are cut down to them.
void place(state::Account& account, int heroCount, int cardCount) {
    auto& lineup = lineupOf(account, proto::lineup::pve);
    lineup.set_lineupid(account.id());
    for (int index = 0; index < std::min(heroCount, account.heroes_size()); ++index) {
        auto& point = *lineup.add_point();
        point.set_location(kCells[index]);
        point.set_generalid(account.heroes(index).id());
        account.mutable_heroes(index)->set_state(kInUse);
    }
    for (int index = 0; index < std::min(cardCount, account.armings_size()); ++index) {
        auto& slot = *cardCaseOf(account, proto::lineup::pve).add_cards();
        slot.set_location(index);
        slot.set_armingid(account.armings(index).id());
        account.mutable_armings(index)->set_state(kInUse);
    }
}

void train(const tables::Tables& tables, state::Account& account, int level) {
    // Multiplying before the integer division keeps the fraction until the end: half the level cap
    // gives half the highest tier, rounded down, and the cap itself gives the highest.
    const int tier = tables.generalUpQuarityDataInfo().max() * level / formulas::playerLevelCap(tables);
    for (auto& hero : *account.mutable_heroes()) {
        // The inner minimum keeps a hero from standing above a level 1 player. Level 1 gives 1,
        // level 4 gives 2 and level 30 gives 25.
        hero.set_grade(std::max(std::min(level, 2), level - kHeroLevelsBehind));
        hero.set_soldiersgrade(tier);
        hero.set_star(1 + level / 20);
        // The lessons of this hero's level-up, its main skill and a first star skill are behind the player.
        if (hero.generalid() == kHeroOfLevelUpGuide && level > 1) {
            for (const int skill : {kMainSkill, kFirstStarSkill}) {
                auto& raised = *hero.add_lev();
                raised.set_id(skill);
                raised.set_lev(2);
            }
        }
    }
    // This raises whatever is in the equipment list, so it has to run while the list holds only
    // cards, before seedGrowth adds pieces and fragments. At level 45 a card gets grade 4 and star
    // 2.
    for (auto& card : *account.mutable_armings()) {
        card.set_grade(1 + level / 14);
        card.set_star(1 + level / 30);
    }
}

// Walks forward until the next stage's grade is no longer below the level; a stage whose grade
// equals the level is not counted. The check against the last stage comes first, so that the
// lookup of the next one stays within the map.
int furthestStageAt(const tables::Tables& tables, int level) {
    int stage = tables::Chapters::kFirstStage;
    while (stage < tables.pveMap().lastStage() && tables.pveLevelInfo().at(stage + 1).grade < level) ++stage;
    return stage;
}

/// What the hero screens spend: potions, stones, the pieces and materials of a first tier advance, and enough fragments
/// to summon a hero and to compose a card that the account does not have yet.
void seedGrowth(Context& context, Grant& gifts, int heroCount, int level) {
    gifts.add(ITEM, kSeededPotions, tables::item::kExpPotions[1])
        .add(ITEM, kSeededPotions / 2, tables::item::kExpPotions[2]);
    for (const int stone : {tables::item::kSkillStone, tables::item::kStarStone, tables::item::kTierStone})
        gifts.add(ITEM, kSeededStones, stone);
    if (const auto* advance = context.tables.generalDataInfo().at(kHeroes[0]).advanceTo(1)) {
        for (const int piece : advance->equipWear) gifts.add(ARMING, 1, piece);
        for (const tables::Award& material : advance->use) gifts.add(material);
    }
    // Heroes are given in the order of kHeroes, so the count is also the index of the first one
    // still lacking. At level 23 the account has 9 heroes, and the fragments are for entry 9. From
    // level 30 it has all twelve and gets none.
    if (heroCount < std::ssize(kHeroes)) {
        const int hero = kHeroes[heroCount];
        gifts.add(GENERAL, context.tables.generalDataInfo().at(hero).patch, hero);
    }
    // Must stay the same formula as in createAccount, or the fragments would be for a card already
    // held. Level 23 gives 6 cards, so entry 6 is the next.
    const int cardCount = std::min<int>(2 + level / 5, std::size(kCards));
    if (cardCount < std::ssize(kCards)) gifts.add(ARMING, kSeededCardFragments, kCards[cardCount]);
}

} // namespace

// Tries fifty plain names, the first one before the loop. From then on the attempt number is
// appended, and since it grows each time, the search can end even when the plain names are used
// up.
std::string uniqueName(Context& context, base::Random& random) {
    const tables::RandomNames& names = context.tables.randomNameDataInfo();
    std::string name = names.compose(random);
    for (int attempt = 1; context.database.findAccountNamed(name) != nullptr; ++attempt) {
        name = attempt < kNameAttempts ? names.compose(random) : names.compose(random) + std::to_string(attempt);
    }
    return name;
}

state::Account& createAccount(Context& context, int level) {
    return createAccount(context, level, context.random);
}

state::Account& createAccount(Context& context, int level, base::Random& random) {
    // Has to be read before the clamp, which turns 0 into 1 and would make a newcomer look like a
    // level 1 player.
    const bool isNewcomer = level <= 0;
    level = std::clamp(level, 1, formulas::playerLevelCap(context.tables));
    state::Account& account = context.database.addAccount();
    setUpMember(*account.mutable_member(), account.id(), level);
    // Stamina is counted from this moment. Left at zero, the first tick would count the points due
    // since the clock's epoch.
    account.set_staminatime(context.now().time_since_epoch().count());

    Grant gifts(context, account);
    gifts.add(SILVER, 2000 * level).add(GOLD, 100 * level);
    const int heroCount = isNewcomer ? 1 : std::min<int>(2 + level / 3, std::size(kHeroes));
    for (int index = 0; index < heroCount; ++index) gifts.add(GENERAL, 0, kHeroes[index]);
    for (int index = 0; index < std::min<int>(2 + level / 5, std::size(kCards)); ++index)
        gifts.add(ARMING, 0, kCards[index]);
    // The tutorial has the player place the second card.
    place(account, std::size(kCells), isNewcomer ? 1 : formulas::openCardSlots(level));
    // A newcomer leaves here with one hero, two cards of which one is placed, and no name.
    if (isNewcomer) return account;

    gifts.add(ITEM, level, tables::item::kSweepTicket).add(ITEM, level, tables::item::kExpPotions[0]);
    train(context.tables, account, level);
    seedGrowth(context, gifts, heroCount, level);
    account.mutable_member()->set_name(uniqueName(context, random));
    account.set_furtheststage(furthestStageAt(context.tables, level));
    // Past the tutorial, the player has made the draw that follows it.
    account.mutable_tutorial()->set_hasdrawn(true);
    account.mutable_tutorial()->set_ispastrewards(true);
    return account;
}

} // namespace devserver
