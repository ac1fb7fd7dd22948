/*
 * Checks battles both by playing Battle objects directly and by sending a client's requests over
 * the loopback session. For the direct ones, a spectator keeps its own hit points and energy from
 * the opening record and requires every step to agree with them. The request tests first begin a
 * battle through features.battles, because ready and card requests name no battle and act on the
 * one their session is in. A ready request then brings an offer of cards, a round's steps or, in a
 * duel, a wait for the other side.
 */
#include <set>

#include "devserver/StandInTest.h"
#include "devserver/battle/Roster.h"
#include "support/loopback/RandomArmy.h"
#include "tables/SkillPresentation.h"

using namespace testing;
using namespace devserver;
namespace wire = proto::battle;
namespace code = proto::code;

namespace {

constexpr std::int64_t kPlayer = 1001;

/// Follows a battle as the client does, and checks each step against what the client relies on.
class Spectator {
public:
    // Both arguments are kept as references and must outlive the spectator.
    Spectator(const tables::Tables& tables, const wire::BattleGPB& record) : m_tables(tables), m_record(record) {
        for (const auto* side : {&record.one(), &record.two()}) {
            // Energy is kept by role id, so the two sides need different ids.
            m_energy[side->roleid()] = side->powervalue();
            for (const auto& location : side->location()) enter(location);
            for (const auto& card : side->skillcard()) m_cost[card.id()] = card.usepowernum();
        }
    }

    void watch(const wire::BattleStepGPB& step) {
        EXPECT_THAT(m_record.pics(), Contains(step.skillimg()));
        // The at() lookups here throw on an unknown id, so a step naming a stranger fails the test
        // instead of adding an entry.
        int& energy = m_energy.at(step.roleid());
        if (step.iscard()) {
            // For a card, attackerid is the card's id. Its cost is read before it is erased, and
            // the erasing makes a second play of the same card throw.
            energy -= m_cost.at(step.attackerid());
            m_cost.erase(step.attackerid());
        } else {
            // Checked before this step's targets are applied, so the attacker must have been alive
            // when it acted.
            EXPECT_GT(hp.at(step.attackerid()), 0);
        }
        // Energy stops at 10: 9 with a gain of 3 leaves 10, not 12.
        if (step.isanger()) energy = std::min(10, energy + m_tables.battleEffectDataInfo().at(step.skillimg()).addE);
        EXPECT_GE(energy, 0);
        // A step either hits targets or places fighters; having both or neither fails.
        EXPECT_NE(step.target().empty(), step.locations().empty());
        for (const auto& location : step.locations()) enter(location);

        std::set<std::int64_t> touched;
        for (const auto& target : step.target()) {
            EXPECT_TRUE(touched.insert(target.generalid()).second);
            // upsoldier is the loss, so 100 hit points with an upsoldier of 30 must be reported as
            // 70 left. The subtraction is stored, and the next step starts from it.
            EXPECT_EQ(hp.at(target.generalid()) -= target.upsoldier(), target.soldier());
        }
    }

    std::map<std::int64_t, int> hp;

private:
    void enter(const wire::BattleLocation& location) {
        // Fallen fighters stay in the map, so an id can't be used again even after its owner is
        // gone.
        EXPECT_TRUE(hp.emplace(location.battlegeneral().id(), location.battlegeneral().currhp()).second);
    }

    const tables::Tables& m_tables;
    const wire::BattleGPB& m_record;
    std::map<std::int64_t, int> m_energy;
    std::map<std::int64_t, int> m_cost;
};

class BattleTest : public support::StandInTest {
protected:
    Battle seeded(std::uint64_t seed) {
        base::Random random(seed);
        // One generator draws both armies, the left one first, and the battle gets the same seed,
        // so the seed alone fixes everything.
        Army left = support::randomArmy(tables(), random, kPlayer);
        return {tables(), left, support::randomArmy(tables(), random, Army::kMonsters), seed};
    }

    /// Athena, with the bolt and the golem in hand, against two sturdy skeletons.
    wire::BattleGPB begin(Battles::OnEnd onEnd = {}) {
        const Army player{.roleId = kPlayer,
                          .fighters = {heroFighter(tables(), {600001, 10}, 2)},
                          .hand = {handCard(tables(), 501), handCard(tables(), 508), handCard(tables(), 502)}};
        const Army enemy{.fighters = {monsterFighter("kulou", 5, 1, 2), monsterFighter("kulou", 5, 9, 2)}};
        return features.battles.begin(session(), player, enemy, std::move(onEnd));
    }

    support::FrameLog ready(bool automatic) {
        wire::CTSReady message;
        message.set_istrusteeship(automatic);
        return request(code::BATTLE_READY, message);
    }

    // Returns only the first step of the answer, taken to be the card's own. The location counts
    // cells from 0.
    wire::BattleStepGPB play(const wire::BattleSkillCard& card, int location) {
        wire::CTSUseCard message;
        message.set_cradid(card.id());
        message.set_targetlocation(location);
        return request(code::BATTLE_USE_CARD, message).last<wire::STCBattleStep>(code::BATTLE_BATTLE_STEP).step(0);
    }
};

TEST_F(BattleTest, SeededBattlesAddUpAndBetweenThemShowEveryOutcome) {
    std::set<int> behaviours;
    std::set<bool> winners;
    // No single battle has to show both winners or every behaviour; the 150 together do.
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        Battle battle = seeded(seed);
        Spectator spectator(tables(), battle.record());
        const auto steps = battle.playAll();
        for (const auto& step : steps.step()) {
            spectator.watch(step);
            for (const auto& target : step.target())
                behaviours.insert(target.behavtype().begin(), target.behavtype().end());
        }
        // After the last step the spectator's sums must match the battle's own fighters.
        for (const Fighter& fighter : battle.field()) EXPECT_EQ(spectator.hp.at(fighter.unit.id()), fighter.hp());
        EXPECT_EQ(steps.result(), battle.leftWon() ? kPlayer : Army::kMonsters);
        winners.insert(battle.leftWon());
    }
    EXPECT_THAT(winners, SizeIs(2));
    // The match is exact, so a behaviour outside this list fails as well as a missing one.
    EXPECT_THAT(behaviours, UnorderedElementsAre(wire::normal, wire::miss, wire::beRebound, wire::parry, wire::crit,
                                                 wire::DO_BUFF, wire::do_morale));
    EXPECT_EQ(seeded(7).playAll().SerializeAsString(), seeded(7).playAll().SerializeAsString());
}

TEST_F(BattleTest, OffersCardsThatWouldDoSomethingAndPlaysThemWhereAimed) {
    const auto record = begin();
    const auto& hand = record.one().skillcard();
    const auto offer = [&] { return ready(false).last<wire::STCUsefulCard>(code::BATTLE_USEFUL_CARD); };

    // The third card of the hand, 502, must be left out of the offer.
    EXPECT_THAT(offer().cradid(), ElementsAre(hand[0].id(), hand[1].id()));
    // Cells are sent counted from 0 but recorded from 1, so target 0 becomes location 1.
    EXPECT_EQ(play(hand[1], 0).locations(0).location(), 1);
    EXPECT_EQ(offer().roundindex(), 1);
    // Cells 0 to 8 are the player's own and 9 to 17 the enemy's, so 17 is the enemy's ninth cell,
    // where the second skeleton stands.
    const auto bolt = play(hand[0], 17);
    EXPECT_TRUE(bolt.iscard());
    EXPECT_EQ(bolt.target(0).generalid(), record.two().location(1).battlegeneral().id());
    // A request without a card gets no answer at all, not even a refusal.
    EXPECT_THAT(request(code::BATTLE_USE_CARD, wire::CTSUseCard()).codes(), IsEmpty());
}

TEST_F(BattleTest, ReadyAnswersAnOfferAndTheModeHearsTheEndOnce) {
    int ends = 0;
    begin([&](Session&, const Battle&) { ++ends; });
    // Gives 0 while the battle runs, which keeps the loop below going, and 1 once the player has
    // won.
    const auto result = [&] {
        const auto answers = request(code::BATTLE_GET_RESULT, wire::CTSBattleGetResult());
        return answers.last<wire::STCBattleGetResult>(code::BATTLE_GET_RESULT).result();
    };
    ready(false);
    while (result() == 0) EXPECT_THAT(ready(true).codes(), ElementsAre(code::BATTLE_BATTLE_STEP));
    EXPECT_EQ(result(), 1);
    EXPECT_EQ(refusalIn(ready(true)), proto::error::NOT_FOUND_OBJECT);
    // Counted after the refused ready, so a late request doesn't report the end again.
    EXPECT_EQ(ends, 1);
}

TEST_F(BattleTest, ADuelWaitsForBothSidesAndTakesTheRightSidesCellsAsItsClientCountsThem) {
    logIn(30);
    auto rival = loopback.server.accept();
    rival->logIn(createAccount(context, 30).id());
    const auto army = [&](std::int64_t roleId) {
        return Army{
            .roleId = roleId, .fighters = {heroFighter(tables(), {600001, 10}, 2)}, .hand = {handCard(tables(), 508)}};
    };
    const auto record = features.battles.beginDuel(session(), *rival, army(kPlayer), army(kPlayer + 1));
    EXPECT_EQ(Battles::swapped(record).one().roleid(), kPlayer + 1);
    // Speaks for the rival's connection, since request() speaks for the first player's.
    const auto rivalSends = [&](int code, const google::protobuf::MessageLite& message) {
        loopback.server.receive(*rival, {code, message.SerializeAsString()});
        return rival->takeDue();
    };

    EXPECT_THAT(ready(true).codes(), ElementsAre(code::BATTLE_WAIT));
    wire::CTSReady notAutomatic;
    ASSERT_EQ(rivalSends(code::BATTLE_READY, notAutomatic).at(0).code, code::BATTLE_USEFUL_CARD);
    // The golem goes to the rival's fifth cell, the first nine cells of its client's view being its own.
    wire::CTSUseCard golem;
    golem.set_cradid(record.two().skillcard(0).id());
    golem.set_targetlocation(4);
    const auto answers = rivalSends(code::BATTLE_USE_CARD, golem);
    // The first player is already ready on automatic, so the rival's card completes the round and
    // brings a single message.
    ASSERT_EQ(answers.size(), 1u);
    wire::STCBattleStep steps;
    ASSERT_TRUE(steps.ParseFromString(answers[0].payload));
    // The round's other steps may come before the card's, so it is searched for.
    const auto summon = std::ranges::find_if(steps.step(), [](const auto& step) { return step.iscard(); });
    ASSERT_NE(summon, steps.step().end());
    EXPECT_EQ(summon->roleid(), kPlayer + 1);
    EXPECT_EQ(summon->locations(0).location(), 5);
    // The first player gets the same bytes, so the cells in the steps aren't mirrored for either
    // side.
    EXPECT_EQ(wait({}).last<wire::STCBattleStep>(code::BATTLE_BATTLE_STEP).SerializeAsString(),
              steps.SerializeAsString())
        << "both see the same round";
}

} // namespace
