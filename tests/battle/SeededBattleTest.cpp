/*
 * Plays whole generated battles on the client and compares how they end with the server's own
 * battle, at each speed, by hand and in auto play. Seeds make a failing battle repeatable, and
 * SCOPED_TRACE names the seed or record in the report. Two further tests watch for overlapping
 * numbers in random armies and play each presentation record in a small battle built for it.
 */
#include "BattleTest.h"
#include "devserver/Features.h"
#include "features/battle/actors/Bars.h"
#include "features/battle/hud/HudTags.h"
#include "support/HandCards.h"
#include "tables/Table.h"

namespace battle {
namespace {

using testing::ElementsAre;
using Skill = tables::SkillPresentation::Kind;

// How one run is played; the six combinations are listed where the suite is instantiated.
struct Style {
    int speedStep;
    bool isAuto;
};

class SeededBattleTest : public BattleTest, public testing::WithParamInterface<Style> {
protected:
    /// Double-taps a playable card whenever the clock runs.
    void answerOffer() {
        // The skip button on screen is the sign that the clock runs. In auto play the test leaves
        // the offer alone.
        if (!shown(hud::kSkipButton) || GetParam().isAuto) return;
        const auto card = support::findHandCard(*scene(), &FightSkillCard::isPlayable);
        // The card's place is read again for the second tap, as the first may have moved it.
        for (int taps = 0; card && taps < 2; ++taps) tapAt(card->shownBounds().center());
    }

    void expectTheServersField() {
        // The server's battle for this session serves as the truth about who won and who is left
        // with how many hit points.
        const devserver::Battle& truth = *server().features().battles.of(socket().session());
        EXPECT_THAT(m_outcomes, ElementsAre(truth.leftWon()));
        for (const devserver::Fighter& fighter : truth.field()) {
            SCOPED_TRACE(fighter.unit.pic());
            const FightGeneralCard& shown = general(fighter.unit.id());
            EXPECT_EQ(shown.hp(), fighter.hp());
            EXPECT_EQ(shown.isDead(), !fighter.isAlive());
            // A figure that stopped halfway through an attack would be found away from its home.
            EXPECT_EQ(shown.position(), shown.home());
        }
    }
};

TEST_P(SeededBattleTest, EndsAsOnTheServer) {
    logIn({.level = 30});
    for (int battle = 0; battle < 4; ++battle) {
        // The digits keep the seeds apart: step 2 in auto play, third battle, gives 212.
        const int seed = 100 * GetParam().speedStep + 10 * GetParam().isAuto + battle;
        SCOPED_TRACE(seed);
        battles().preferences = {.isAuto = GetParam().isAuto, .speedStep = GetParam().speedStep};
        start(support::seededBattle(*this, seed));
        battles().award.curBattleAward.emplace();
        for (int turn = 0; m_outcomes.empty(); ++turn) {
            // A battle that hangs fails after 3000 turns of half a second, or 1500 simulated
            // seconds.
            ASSERT_LT(turn, 3000);
            answerOffer();
            wait(0.5);
        }
        expectTheServersField();
    }
    const auto answers = socket().sent().all<wire::CTSUseCard>(code::BATTLE_USE_CARD);
    // Playing by hand must have sent at least one card, and auto play none at all.
    EXPECT_EQ(std::ranges::any_of(answers, &wire::CTSUseCard::has_cradid), !GetParam().isAuto);
    EXPECT_EQ(sent(code::BATTLE_GET_RESULT), 0);
    EXPECT_EQ(logged("battle: "), 0);
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, SeededBattleTest,
                         testing::Values(Style{1, true}, Style{1, false}, Style{2, true}, Style{2, false},
                                         Style{3, true}, Style{3, false}));

class RandomArmiesTest : public BattleTest {};

TEST_F(RandomArmiesTest, NoTwoNumbersOnScreenRunIntoEachOther) {
    logIn({.level = 30});
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        // Seeds 0 to 5 give the steps 1, 2, 3, 1, 2, 3, so each speed is played twice.
        battles().preferences = {.isAuto = true, .speedStep = 1 + seed % 3};
        start(support::seededBattle(*this, 500 + seed));
        battles().award.curBattleAward.emplace();
        float worst = 0;
        waitUntil(
            [&] {
                // The overlap is measured on each check and the largest is kept, since two numbers
                // may meet only briefly.
                worst = std::max(worst, worstOverlap());
                return !m_outcomes.empty();
            },
            600);
        EXPECT_LT(worst, 1);
    }
}

class PresentationTest : public BattleTest, public testing::WithParamInterface<int> {};

/// Each is played by one side and then by the other, so that whatever lingers of a step meets the next.
TEST_P(PresentationTest, EveryRecordCarriesItsStepToTheEnd) {
    launchOnEmptyScene();
    battles().preferences.speedStep = GetParam();
    for (const tables::SkillPresentation& record : tables().battleEffectDataInfo()) {
        SCOPED_TRACE(record.id);
        // A record whose id belongs to a skill card is played as a card, the others as a general's
        // own act.
        const bool isCard = tables().getSkillCardDataByKey(record.id) != nullptr;
        Skirmish skirmish;
        // There must be someone to revive, so the archer first loses all 1000 hit points.
        if (record.skillType == Skill::Revive) skirmish.act(kMinotaur, presentation::kPlainMelee).on(kArcher, 1000);
        skirmish.act(isCard ? kOwnCard : kAthena, record.id).lastStep().set_isanger(!isCard);
        // The usual case: a hit of 300 leaves the minotaur 700 of its 1000.
        std::pair<UnitId, int> expected{kMinotaur, 700};
        if (record.skillType == Skill::Summon) {
            // The summoned unit is a copy of the first one of side one, moved to cell 1 under a
            // new id, and it keeps the full 1000 hit points.
            wire::BattleLocation& summoned = *skirmish.lastStep().add_locations() = skirmish.record.one().location(0);
            summoned.set_location(1);
            summoned.mutable_battlegeneral()->set_id(5);
            expected = {5, 1000};
        } else if (record.skillType == Skill::Revive) {
            // A negative loss heals, so the archer rises from 0 to 400.
            skirmish.on(kArcher, -400);
            expected = {kArcher, 400};
        } else {
            skirmish.on(kMinotaur, 300).on(kSkeleton, 1000);
            // The other side answers with the same record against the archer, which leaves the
            // minotaur's expected 700 untouched.
            skirmish.act(isCard ? kEnemyCard : kMinotaur, record.id).on(kArcher, 50);
        }
        start(skirmish.whole());
        playToTheEnd();
        wait(0.2);
        EXPECT_EQ(actor(expected.first)->hp(), expected.second);
        EXPECT_TRUE(actor(expected.first)->figure().isShown());
    }
    EXPECT_EQ(logged("battle: "), 0);
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, PresentationTest, testing::Values(1, 2, 3));

} // namespace
} // namespace battle
