/*
 * Plays the scripted opening battle without a scene to prove that the script can be followed to
 * its end. Rehearsal takes energy, cards and standing generals from the battle record, then goes
 * through the rounds in order, saying the lines of each step before carrying it out. Every line
 * and step is checked against the state that the earlier ones left, so a Rehearsal is good for one
 * play. The last test damages the packaged script in one place at a time and expects the reader to
 * refuse it with a fitting message.
 */
#include "tables/OpeningBattle.h"

#include "base/Package.h"
#include "support/PackagedTables.h"
#include "tables/SkillPresentation.h"

#include <gmock/gmock.h>

namespace tables {
namespace {

using proto::battle::BattleStepGPB;
using support::packagedTables;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Follows the opening battle step by step, failing at whatever would make the real scene wait for ever.
class Rehearsal {
public:
    explicit Rehearsal(const OpeningBattle& battle) : m_battle(battle) {
        for (const auto* side : {&battle.record.one(), &battle.record.two()}) {
            m_energy[side->roleid()] = side->powervalue();
            for (const auto& card : side->skillcard()) m_hand[card.id()] = &card;
            for (const auto& placement : side->location()) m_standing.insert(placement.battlegeneral().id());
        }
        // Bosses have a place in the record from the start but are not on the field until a round
        // brings them in, so a line or a blow that comes too early fails.
        for (const std::int64_t boss : battle.bosses) m_standing.erase(boss);
    }

    // Lines are said in the order general, skill card, opening of round 1. Later rounds get their
    // opening lines at the end of the round before.
    void play() {
        say(m_battle.generalBeginDialogueId);
        say(m_battle.skillcardBeginDialogueId);
        say(m_battle.dialoguesOf(1).beginDialogue);
        for (const ScriptedRound& round : m_battle.rounds) play(round);
    }

    const std::set<std::int64_t>& standing() const { return m_standing; }
    const std::set<int>& linesSaid() const { return m_said; }

private:
    void play(const ScriptedRound& round) {
        if (round.bossComeIn) {
            // The entrance of a boss clears the whole enemy side. Clearing comes before inserting,
            // as the boss may have a place on that side and would otherwise be removed again.
            for (const auto& enemy : m_battle.record.two().location()) m_standing.erase(enemy.battlegeneral().id());
            m_standing.insert(*round.bossComeIn);
        }
        for (const auto& [step, dialogueId, skillDialogueId] : round.steps) {
            SCOPED_TRACE(step.ShortDebugString());
            EXPECT_EQ(step.roundindex(), m_roundIndex);
            // Both lines come before the step is carried out, so a general who falls in this step
            // can still speak in it.
            say(skillDialogueId);
            say(dialogueId);
            act(step);
        }
        // Steps count rounds from 0 but dialogues from 1. After the first round the index is 1,
        // which now selects the closing lines of round 1, and index + 1 the opening lines of round
        // 2.
        ++m_roundIndex;
        say(m_battle.dialoguesOf(m_roundIndex).endDialogue);
        say(m_battle.dialoguesOf(m_roundIndex + 1).beginDialogue);
    }

    void act(const BattleStepGPB& step) {
        using enum SkillPresentation::Move;
        const SkillPresentation* shown = packagedTables().getbattleEffectDataByKey(step.skillimg());
        ASSERT_NE(shown, nullptr);
        // For a card, attackerid is the id of the card and not of a general, so the check that the
        // attacker is standing applies to the other steps alone.
        if (step.iscard()) {
            playCard(step);
        } else {
            EXPECT_TRUE(m_standing.contains(step.attackerid()));
        }
        for (const auto& target : step.target()) {
            EXPECT_TRUE(m_standing.contains(target.generalid()));
            // With these two moves the attacker walks to its target, and the script must not have
            // anyone walk up to a boss.
            const bool walksUp = shown->moveType == Melee || shown->moveType == BeforeTarget;
            EXPECT_FALSE(walksUp && m_battle.bosses.contains(target.generalid()));
            // No soldiers left means that the general has fallen. From here on it may not attack,
            // be a target or speak.
            if (target.soldier() == 0) m_standing.erase(target.generalid());
        }
    }

    void playCard(const BattleStepGPB& step) {
        // extract takes the card out of the hand, so playing it again yields an empty handle. The
        // ASSERT then leaves this method before the handle is used.
        const auto card = m_hand.extract(step.attackerid());
        ASSERT_TRUE(card) << "played twice";
        EXPECT_NE(packagedTables().getSkillCardDataByKey(card.mapped()->cardid()), nullptr);
        // The side that plays the card pays for it, and its energy must not drop below zero.
        m_energy[step.roleid()] -= card.mapped()->usepowernum();
        EXPECT_GE(m_energy[step.roleid()], 0);
    }

    void say(int id) {
        // An id of 0 ends a chain, so starting with 0 says nothing. Otherwise the speaker of every
        // line must be standing at that moment.
        while (id != 0) {
            const BattleDialogue& line = packagedTables().fightDialogueDataInfo().at(id);
            EXPECT_TRUE(m_standing.contains(line.generalId)) << "the speaker of line " << id;
            m_said.insert(id);
            id = line.nextId;
        }
    }

    // Held by reference, and m_hand points into its record, so the battle must outlive the
    // rehearsal.
    const OpeningBattle& m_battle;
    std::map<std::int64_t, int> m_energy;
    std::map<std::int64_t, const proto::battle::BattleSkillCard*> m_hand;
    std::set<std::int64_t> m_standing;
    std::set<int> m_said;
    int m_roundIndex = 0;
};

TEST(OpeningBattle, CanBePlayedToItsEnd) {
    Rehearsal rehearsal(packagedTables().beginFightConfig());
    rehearsal.play();
    EXPECT_THAT(rehearsal.standing(), testing::ElementsAre(OpeningBattle::kFinalBoss, 600001));
    EXPECT_THAT(rehearsal.linesSaid(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13));
}

TEST(OpeningBattle, AScriptThatNamesSomethingUnknownIsRefused) {
    const std::array<std::string, 3> faults[] = {
        {R"("attackerId": 30001)", R"("attackerId": 1)", "rounds[0].steps[0].attackerId: names no general"},
        {R"("id": 30002)", R"("id": 10002)", "another general or card has this id"},
        {R"("bossComeIn": 20006)", R"("bossComeIn": 20005)", "is no boss"},
        {R"("beginDialogue": 6)", R"("beginDialogue": 8)", "round_3.beginDialogue: names no battle dialogue"},
        {R"("round_3")", R"("round_0")", "round_0: expected a key \"round_\" and a round number from 1"},
        {R"("round_2")", R"("second")", "second: expected a key"}};
    for (const auto& [sound, broken, message] : faults) {
        std::string script = base::package::config().read("beginFightConfig.json").value();
        // Only the first occurrence is replaced. If the packaged script no longer contained the
        // text, find would give npos and replace would throw, so an outdated case cannot pass
        // unnoticed.
        script.replace(script.find(sound), sound.size(), broken);
        const Json json = Json::parse(script, "script");
        EXPECT_THAT([&] { OpeningBattle::read(json, packagedTables().fightDialogueDataInfo()); },
                    ThrowsMessage<TableError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace tables
