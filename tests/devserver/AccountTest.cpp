#include "devserver/StandInTest.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "protocol/general.pb.h"
#include "tables/ExpLadder.h"
#include "tables/Item.h"

namespace devserver {
namespace {

using namespace proto::award;
using namespace proto::error;
using namespace std::chrono_literals;

using AccountTest = support::StandInTest;

TEST_F(AccountTest, EachCurrencyIsGivenAndChargedInItsOwnFieldAndRefusedWithItsOwnError) {
    using Count = std::int64_t (*)(const state::Account&);
    const struct {
        AwardType kind;
        int templateId;
        Count count;
        ExceptionType shortage;
    } cases[]{
        {GOLD, 0, [](const state::Account& a) -> std::int64_t { return a.member().gold(); }, AWARD_GOLD_NOT_ENOUGH},
        {SILVER, 0, [](const state::Account& a) -> std::int64_t { return a.member().silvercoin(); },
         AWARD_SILVER_NOT_ENOUGH},
        {ATTACK_TOKEN, 0, [](const state::Account& a) -> std::int64_t { return a.member().attacktoken(); },
         AWARD_ATTACK_TOKEN_NOT_ENOUGH},
        {SPAR, 0, [](const state::Account& a) -> std::int64_t { return a.member().spar(); }, AWARD_SPAR_NOT_ENOUGH},
        {INTEGRAL, 0, [](const state::Account& a) -> std::int64_t { return a.member().integral(); },
         AWARD_INTEGRAL_NOT_ENOUGH},
        {ITEM, tables::item::kSweepTicket,
         [](const state::Account& a) -> std::int64_t { return itemCount(a, tables::item::kSweepTicket); },
         GENERAL_NOT_ITEM},
    };
    for (const auto& [kind, templateId, count, shortage] : cases) {
        SCOPED_TRACE(AwardType_Name(kind));
        // A new account for each kind, so that the count starts at 0 and the numbers below are
        // exact.
        state::Account& account = context.database.addAccount();
        Grant grant(context, account);
        grant.add(kind, 1, templateId);
        EXPECT_EQ(count(account), 1);
        grant.charge(kind, 1, templateId);
        EXPECT_EQ(count(account), 0);
        try {
            // Nothing is left by now, so this charge must throw. Reaching the next line would mean
            // that the balance could go below zero.
            grant.charge(kind, 1, templateId);
            ADD_FAILURE() << "a charge beyond what is held went through";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.report(0).type(), shortage);
        }
        const auto block = grant.take(session());
        // One entry for the gift and one of -1 for the charge; the refused charge must leave no
        // entry behind.
        ASSERT_EQ(block.awarditems_size(), 2);
        EXPECT_EQ(block.awarditems(1).value(), -1);
    }
}

TEST_F(AccountTest, EachLevelGainedBringsTwentyStaminaInASilentBlockOfItsOwn) {
    const auto& ladder = tables().experienceDataInfo();
    const struct {
        std::int64_t exp;
        int levels;
    } cases[]{{ladder.exp(5).value() - 1, 0},
              {ladder.exp(5).value(), 1},
              {ladder.exp(5).value() + ladder.exp(6).value() + ladder.exp(7).value(), 3}};
    for (const auto& [exp, levels] : cases) {
        SCOPED_TRACE(levels);
        state::Account& account = logIn(5);
        const auto stamina = account.member().attacktoken();
        // A chest's award: what it shows is what it holds, and the level-up's stamina comes apart from it.
        const auto block = Grant(context, account).add(EXP, exp).add(SILVER, 100).take(session());
        // Waiting for no time at all collects what has already been pushed, without letting
        // stamina return in the meantime.
        const auto pushed = wait({});
        EXPECT_EQ(account.member().grade(), 5 + levels);
        EXPECT_EQ(account.member().attacktoken(), stamina + 20 * levels);
        ASSERT_EQ(block.awarditems_size(), 2);
        EXPECT_EQ(block.awarditems(0).type(), EXP);
        EXPECT_EQ(block.awarditems(1).type(), SILVER);
        // Several levels gained at once share one push, and without a level there is none.
        ASSERT_EQ(pushed.count(proto::code::AWARD), levels > 0 ? 1 : 0);
        if (levels > 0) {
            const auto apart = pushed.last<AwardRes>(proto::code::AWARD).awardentry();
            EXPECT_EQ(apart.type(), Grant::kSilent);
            ASSERT_EQ(apart.awarditems_size(), 1);
            EXPECT_EQ(apart.awarditems(0).type(), ATTACK_TOKEN);
            EXPECT_EQ(apart.awarditems(0).value(), 20 * levels);
        }
    }
}

TEST_F(AccountTest, AnAccountMadeAtALevelHasHeroesThatCanStillBeLevelled) {
    for (const int level : {30, 45}) {
        SCOPED_TRACE(level);
        state::Account& account = logIn(level);
        ASSERT_GT(account.heroes_size(), 1);
        // A hero at the account's own level could not be raised further, so all of them have to
        // start below it.
        for (const auto& hero : account.heroes()) EXPECT_LT(hero.grade(), level);
        // As the daily task asks: two level-ups of a hero, each with a potion.
        const std::int64_t heroId = account.heroes(0).id();
        const auto before = std::pair{account.heroes(0).grade(), account.heroes(0).exp()};
        for (int time = 0; time < 2; ++time) {
            proto::general::CTSGeneralUPGrade message;
            message.set_id(heroId);
            auto& item = *message.add_item();
            item.set_type(tables::item::kExpPotions[0]);
            item.set_count(1);
            EXPECT_EQ(request(proto::code::GENERAL_UPGARDE, message).count(proto::code::EXCEPTION_MSG), 0);
        }
        const auto& fed = *findHero(account, heroId);
        // Pairs compare by level first and by experience second, so a level-up counts as progress
        // even if the experience starts again from a lower value.
        EXPECT_GT(std::pair(fed.grade(), fed.exp()), before);
        EXPECT_LT(fed.grade(), level);
    }
}

TEST_F(AccountTest, StaminaComesBackAPointEveryFourMinutesUpToTheMostAndSilently) {
    state::Account& account = logIn();
    // Three points short of the most, with the clock of the next point starting now, so the whole
    // refill can be followed.
    account.mutable_member()->set_attacktoken(account.member().maxattacktoken() - 3);
    account.set_staminatime(context.now().time_since_epoch().count());
    const auto gained = [&](std::chrono::milliseconds time) {
        const auto pushed = wait(time);
        // The zero is spelled as int64_t because both returns must have the same type for the
        // lambda's return type to be deduced.
        if (pushed.count(proto::code::AWARD) == 0) return std::int64_t{0};
        const auto award = pushed.last<AwardRes>(proto::code::AWARD).awardentry();
        EXPECT_EQ(award.type(), Grant::kSilent);
        return award.awarditems(0).value();
    };

    // Seven minutes hold one full step of four and leave three, so a single minute more completes
    // the second point.
    EXPECT_EQ(gained(7min), 1);
    EXPECT_EQ(gained(1min), 1); // the three minutes left over count towards the next point
    // An hour would be enough for fifteen points, but only one is missing. After that the account
    // is full and nothing more is pushed.
    EXPECT_EQ(gained(1h), 1);
    EXPECT_EQ(gained(1h), 0);
    EXPECT_EQ(account.member().attacktoken(), account.member().maxattacktoken());
}

} // namespace
} // namespace devserver
