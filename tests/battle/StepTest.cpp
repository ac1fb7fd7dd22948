/*
 * Plays scripted battles through the real field and checks what is seen and heard as well as the
 * hit points left behind. Most tests build a Skirmish with act and on, which fills a record and a
 * list of steps, launch an empty scene, start the battle and then poll in waitUntil until
 * m_outcomes fills or a sought moment comes. What shows up only for a while, such as numbers,
 * pictures, effects and sounds, is collected inside the polled predicate and judged afterwards.
 * Others feed steps or server messages into a running battle, or call a general, the conversion or
 * the asset list directly. The scene is launched before the battle starts, and speedStep is set
 * before the start as well.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "BattleTest.h"
#include "devserver/battle/Battle.h"
#include "engine/audio/Audio.h"
#include "features/battle/actors/Bars.h"
#include "features/battle/actors/Buffs.h"
#include "features/battle/effects/FightArrow.h"
#include "features/battle/field/Signs.h"
#include "features/battle/hud/SpeechBubble.h"
#include "features/battle/model/Conversion.h"
#include "gui/Label.h"
#include "support/loopback/RandomArmy.h"
#include "tables/AnimationPaths.h"
#include "tables/BattleDialogue.h"
#include "tables/BattleTalk.h"
#include "tables/Table.h"
#include "widgets/Figures.h"

namespace battle {
namespace {

using presentation::kPlainBow;
using presentation::kPlainMelee;
using testing::Contains;
using testing::ElementsAre;

// A blow whose damage pops up in three parts: 100 on one target shows as -33 three times.
constexpr int kThreeHits = 114;
// Subtracted from the screen height, this gives the highest line that the top of a number may
// reach.
constexpr float kTopBarHeight = 64;

// Adds searches through the node tree and a recorder of numbers to BattleTest. It has no fields of
// its own, so the battle's state and m_outcomes come from the base.
class StepTest : public BattleTest {
protected:
    /// Starts a spectated battle in which the minotaur has words of its own; returns the first.
    std::string startWithTalkingMinotaur(Skirmish& skirmish) {
        // The record carries the id negated while the talk table is asked for 99987, so the two
        // numbers have to change together.
        skirmish.record.mutable_two()->mutable_location(0)->mutable_battlegeneral()->set_generalid(-99987);
        launchOnEmptyScene();
        start({.kind = Kind::Guanzhan, .record = skirmish.record});
        return tables().battleTalk().at(99987).lines.front().content;
    }

    /// What reads so on the node or below it.
    static engine::Ref<engine::Node> saidBy(engine::Node& node, std::string_view line) {
        // The search goes depth first and compares a child before its descendants, so on one
        // branch the outermost match wins. The text of the starting node itself is not compared.
        for (const auto& child : node.children()) {
            if (child->shownText() == line) return child;
            if (const auto found = saidBy(*child, line)) return found;
        }
        // An empty reference means that nobody says the line, so callers assert on the result
        // before they use it.
        return {};
    }

    /// Whether `top` is drawn after `bottom`: where their branches part, its own stands further to the front.
    static bool drawsOver(const engine::Node& top, const engine::Node& bottom) {
        // Climbs from the parent of `bottom` to the nearest ancestor that holds `top` too.
        // Starting lower would not give a node with a branch for each of them.
        engine::Ref<engine::Node> fork = bottom.parent();
        while (fork && !top.isWithin(*fork)) fork = fork->parent();
        // Nodes of separate trees have no common ancestor. The answer is then false whichever way
        // round they are asked about.
        if (!fork) return false;
        // Both searches below run over this one list, which is what makes their iterators
        // comparable. A later place in it counts as further to the front.
        const auto branches = fork->children();
        const auto branchOf = [&](const engine::Node& node) {
            return std::ranges::find_if(branches, [&](const auto& branch) { return node.isWithin(*branch); });
        };
        return branchOf(top) > branchOf(bottom);
    }

    // The id of the first record whose skill type is Revive, so that no test has to name one. The
    // table must hold such a record.
    int revival() {
        const auto& records = tables().battleEffectDataInfo();
        return std::ranges::find(records, tables::SkillPresentation::Kind::Revive,
                                 &tables::SkillPresentation::skillType)
            ->id;
    }

    /// The numbers that pop up until the battle ends.
    std::vector<std::string> numbersOf(const Skirmish& skirmish) {
        launchOnEmptyScene();
        startAwarded(skirmish.whole());
        // Signs are told apart as nodes and not by their text. One that stays up over many polls
        // is noted once, while three signs that all read -33 are noted three times.
        std::vector<engine::Ref<engine::Node>> seen;
        std::vector<std::string> numbers;
        waitUntil([&] {
            for (const auto& sign : fight().field().overlay().children()) {
                // Signs without text, such as the picture of a critical hit, are no numbers and
                // are passed over.
                if (sign->shownText().empty() || std::ranges::count(seen, sign) > 0) continue;
                seen.push_back(sign);
                numbers.emplace_back(sign->shownText());
            }
            return !m_outcomes.empty();
        });
        // The order is that in which the signs were first seen, which lets a caller compare the
        // whole sequence.
        return numbers;
    }
};

// Damage is scripted as a positive number and a heal as a negative one, and the screen shows the
// opposite sign: 286 becomes -286 and -86 becomes +86. The miss and the morale result both carry
// 500, yet they must show no number and cost no hit points.
TEST_F(StepTest, NumbersSayWhatEachResultDid) {
    Skirmish skirmish;
    skirmish.act(kAthena, kPlainMelee).on(kMinotaur, 286);
    skirmish.act(kAthena, kThreeHits).on(kSkeleton, 100);
    skirmish.act(kSkeleton, presentation::kPlainHeal).on(kMinotaur, -86);
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 500, {wire::miss});
    skirmish.act(kMinotaur, kPlainMelee).on(kArcher, 500, {wire::do_morale});
    // The last step is the morale result on the archer, so this is the mp that its bars must show
    // at the end.
    skirmish.lastStep().mutable_target(0)->set_mp(150);

    // A hundred split into three hits reads 33 each time, 99 in all. The odd point appears in no
    // number.
    EXPECT_THAT(numbersOf(skirmish), ElementsAre("-286", "-33", "-33", "-33", "+86"));
    EXPECT_EQ(actor(kAthena)->hp(), 1000);
    EXPECT_EQ(actor(kArcher)->hp(), 1000);
    EXPECT_EQ(general(kArcher).bars().mp(), 150);
    EXPECT_NEAR(gui::get<gui::Bar>(general(kSkeleton), Bars::kHPBar)->percent(), 80.02, 0.01);
}

TEST_F(StepTest, EachHitOfABlowCanBeRead) {
    Skirmish skirmish;
    skirmish.act(kAthena, kThreeHits).on(kMinotaur, 600, {wire::crit});
    skirmish.act(kAthena, kThreeHits).on(kMinotaur, 300);
    launchOnEmptyScene();
    startAwarded(skirmish.whole());
    // Keeps the worst value of the whole battle, because a collision that lasts a single poll must
    // fail the test too.
    float overlap = 0;
    waitUntil([&] {
        std::vector<engine::Rect> numbers;
        for (const auto& sign : fight().field().overlay().children()) {
            if (!sign->shownText().empty()) numbers.push_back(sign->worldBounds());
        }
        for (std::size_t one = 0; one < numbers.size(); ++one) {
            // Starting behind `one` compares each pair once and no number with itself.
            for (std::size_t other = one + 1; other < numbers.size(); ++other) {
                // Numbers that share no area are expected to add nothing here. Of those that do,
                // only the shared height counts, as stacked numbers become unreadable when their
                // lines meet.
                overlap = std::max(overlap, numbers[one].intersection(numbers[other]).height);
            }
        }
        return !m_outcomes.empty();
    });
    // Less than one unit is let through, so borders may touch.
    EXPECT_LT(overlap, 1);
}

TEST_F(StepTest, NoTwoNumbersOnScreenRunIntoEachOtherOrIntoTheTopBar) {
    // A critical hit beside a blow of three, on neighbours of both camps, and quick blows while they still rise.
    // The back row stands just below the top bar.
    Skirmish skirmish;
    skirmish.act(kAthena, kThreeHits).on(kMinotaur, 864, {wire::crit}).on(kSkeleton, 618);
    skirmish.act(kArcher, kPlainBow).on(kSkeleton, 99, {wire::crit});
    skirmish.act(kMinotaur, kThreeHits).on(kAthena, 864, {wire::crit}).on(kArcher, 618);
    skirmish.act(kSkeleton, presentation::kPlainHeal).on(kMinotaur, -86).on(kSkeleton, -120, {wire::crit});
    launchOnEmptyScene();
    // The same script runs twice on one scene, slow and fast. At the higher speed the next blow
    // lands while earlier numbers are still up.
    for (const int speed : {1, 3}) {
        SCOPED_TRACE(speed);
        battles().preferences.speedStep = speed;
        startAwarded(skirmish.whole());
        // Starting from zero for each speed keeps a collision in the first run from being reported
        // for the second.
        float worst = 0, highest = 0;
        int frames = 0;
        waitUntil([&] {
            worst = std::max(worst, worstOverlap());
            // A shake of the field takes its numbers along for a moment.
            const float shaken = fight().field().overlay().parent()->position().y;
            // Heights grow upwards, so the largest top is the one nearest to the bar. Taking off
            // the offset of the overlay's parent leaves where the number stands on a field at
            // rest.
            for (const engine::Rect& number : numbersShown()) highest = std::max(highest, number.top() - shaken);
            ++frames;
            return !m_outcomes.empty();
        });
        EXPECT_LT(worst, 1);
        EXPECT_LE(highest, engine().screenSize().height - kTopBarHeight);
        // Makes sure that the battle was really watched. If the wait ended at once, both maxima
        // would still be zero and the checks above would pass without having seen a number.
        EXPECT_GT(frames, 60);
    }
}

TEST_F(StepTest, ACriticalPictureStandsBesideEachNumberOfItsBlow) {
    Skirmish skirmish;
    skirmish.act(kAthena, kThreeHits).on(kMinotaur, 2226, {wire::crit});
    skirmish.act(kMinotaur, kThreeHits).on(kAthena, 2226, {wire::crit});
    launchOnEmptyScene();
    startAwarded(skirmish.whole());
    int pictures = 0;
    float offLine = 0;
    float overlap = 0;
    waitUntil([&] {
        // At rest, after their swell.
        const auto settled = [&](bool isPicture) {
            std::vector<engine::Rect> shown;
            for (const auto& sign : fight().field().overlay().children()) {
                // Each sign has to be a node of its own. A picture hung below its number would
                // escape this scan, which looks only at the direct children of the overlay.
                EXPECT_THAT(sign->children(), testing::IsEmpty());
                const bool isNumber = !sign->shownText().empty();
                if ((isPicture ? sign->z() == 801 : isNumber) && sign->scale().x <= 0.9f)
                    shown.push_back(sign->worldBounds());
            }
            return shown;
        };
        const std::vector<engine::Rect> marks = settled(true);
        std::vector<engine::Rect> all = settled(false);
        for (const engine::Rect& mark : marks) {
            ++pictures;
            // Larger than any distance on the screen. If a picture stands there with no settled
            // number at all, this value ends up in offLine and fails the test.
            float nearest = 1e9;
            for (const engine::Rect& line : all)
                nearest = std::min(nearest, std::abs(mark.center().y - line.center().y));
            offLine = std::max(offLine, nearest);
        }
        // From here on pictures and numbers are compared as one set, so a picture may cover
        // neither a number nor another picture.
        all.insert(all.end(), marks.begin(), marks.end());
        for (std::size_t one = 0; one < all.size(); ++one) {
            for (std::size_t other = one + 1; other < all.size(); ++other) {
                const engine::Rect shared = all[one].intersection(all[other]);
                // The shorter side of the shared area is what counts. Two boxes that meet along an
                // edge may share a strip 40 wide and 0 high, which gives 0 and not 40.
                overlap = std::max(overlap, std::min(shared.width, shared.height));
            }
        }
        return !m_outcomes.empty();
    });
    // Without a single picture the two maxima would stay at zero and prove nothing.
    EXPECT_GT(pictures, 0);
    EXPECT_LT(offLine, 1);
    EXPECT_LT(overlap, 1);
}

TEST_F(StepTest, AStepEndsOnceHoweverItsTargetsReport) {
    Skirmish skirmish;
    // The same general is named twice in one step, and the first result already takes its full
    // 1000.
    skirmish.act(kAthena, kThreeHits).on(kSkeleton, 1000).on(kSkeleton, 1000);
    // The skeleton is dead by now and the minotaur is named twice, once with a miss, so the
    // results of this step finish in very different ways.
    skirmish.act(kAthena, kThreeHits).on(kSkeleton, 10).on(kMinotaur, 0, {wire::miss}).on(kMinotaur, 3);
    // These three steps show that the battle goes on: each of their numbers must appear, which it
    // would not if an earlier step had never ended.
    for (const int damage : {1, 2, 4}) skirmish.act(kArcher, kPlainBow).on(kMinotaur, damage);
    // One who is placed without hit points dies by itself in the middle of all this.
    auto& fallen = *skirmish.record.mutable_two()->add_location() = skirmish.record.two().location(0);
    // The copy needs a cell and an id of its own, since it would otherwise compete with the
    // general it was copied from.
    fallen.set_location(9);
    fallen.mutable_battlegeneral()->set_id(9);
    fallen.mutable_battlegeneral()->set_currhp(0);

    // The earlier steps pop up numbers as well, so only the presence of these three is asked for.
    EXPECT_THAT(numbersOf(skirmish), testing::IsSupersetOf({"-1", "-2", "-4"}));
    EXPECT_TRUE(actor(kSkeleton)->isDead());
    EXPECT_TRUE(actor(9)->isDead());
    // Exactly one outcome: reports that come late or twice must not end the battle a second time.
    EXPECT_THAT(m_outcomes, ElementsAre(true));
}

TEST_F(StepTest, WhatCannotBeShownStillHasItsResults) {
    Skirmish skirmish;
    skirmish.act(kAthena, 987654).on(kMinotaur, 1);                // no such presentation
    skirmish.act(77, kPlainMelee).on(kMinotaur, 2);                // no such attacker
    skirmish.act(kAthena, kPlainMelee);                            // no target
    skirmish.act(kAthena, kPlainMelee).on(77, 5).on(kMinotaur, 4); // an unknown target
    skirmish.act(kOwnCard, kPlainBow).on(kMinotaur, 8);            // a card cannot shoot
    skirmish.act(78, 501).on(kMinotaur, 16).lastStep().set_iscard(true);
    skirmish.act(kOwnCard, 508).on(kMinotaur, 32);                       // a summons without anybody
    skirmish.act(kArcher, kPlainBow).on(kSkeleton, 64, {wire::DO_BUFF}); // nobody to shoot at
    play(skirmish);

    // The damages on the minotaur are powers of two, so the sum tells which results arrived: 1 + 2
    // + 4 + 8 + 16 + 32 = 63 means all six. The 5 meant for the unknown target 77 must not turn up
    // here.
    EXPECT_EQ(actor(kMinotaur)->hp(), 1000 - 63);
    EXPECT_EQ(actor(kSkeleton)->hp(), 1000 - 64);
    // Fewer lines than the eight steps above, so a step can go without a full show and still not
    // be logged as impossible.
    EXPECT_EQ(logged("cannot be shown"), 6);
}

/// Sets about one in eight of a message's numbers to something absurd.
void garble(google::protobuf::Message& message, base::Random& random) {
    using Field = google::protobuf::FieldDescriptor;
    constexpr int kAbsurd[] = {0, -1, 1, 2, 3, 8, 99, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const auto& reflection = *message.GetReflection();
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const Field* field = message.GetDescriptor()->field(index);
        if (field->cpp_type() == Field::CPPTYPE_MESSAGE && field->is_repeated()) {
            // Only the items already there are garbled. The length of a list stays as it was.
            for (int item = 0; item < reflection.FieldSize(message, field); ++item) {
                garble(*reflection.MutableRepeatedMessage(&message, field, item), random);
            }
        } else if (field->cpp_type() == Field::CPPTYPE_MESSAGE) {
            // MutableMessage creates a submessage that was not set, so parts that the sender left
            // out come into being here. A message type that held itself as a single field would
            // make this recursion endless.
            garble(*reflection.MutableMessage(&message, field), random);
        } else if (!field->is_repeated() && random.chance(0.125)) {
            // Lists of plain values and fields of types not named here keep what they hold. The
            // chance is drawn for each single plain field, whatever its type, so the sequence of
            // draws depends on the message's shape.
            if (field->cpp_type() == Field::CPPTYPE_INT32) reflection.SetInt32(&message, field, random.pick(kAbsurd));
            if (field->cpp_type() == Field::CPPTYPE_INT64) reflection.SetInt64(&message, field, random.pick(kAbsurd));
            if (field->cpp_type() == Field::CPPTYPE_BOOL) reflection.SetBool(&message, field, true);
            if (field->cpp_type() == Field::CPPTYPE_STRING) reflection.SetString(&message, field, "../nobody");
        }
    }
}

TEST_F(StepTest, AGarbledBattleStillReachesItsEnd) {
    launchOnEmptyScene();
    battles().preferences.speedStep = 3;
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        // One generator feeds both armies and then the garbling, in a fixed order. The seed in the
        // trace is therefore enough to bring the same battle back.
        base::Random random(seed);
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. With both armies drawn inside the call below, a seed could give different
        // battles on different compilers.
        auto player = support::randomArmy(tables(), random, Skirmish::kPlayer);
        devserver::Battle truth(tables(), player, support::randomArmy(tables(), random, Skirmish::kEnemy), seed);
        // The battle is played out on intact data first, so the steps are a plausible list before
        // garble spoils them.
        battle::Setup setup{.kind = Kind::Pvp, .record = truth.record(), .steps = truth.playAll()};
        garble(setup.record, random);
        garble(setup.steps, random);
        // The garbling may have hit the role id and the result. Both are set afterwards so that
        // camp one is still the player's and the battle still names a winner.
        setup.record.mutable_one()->set_roleid(Skirmish::kPlayer);
        setup.steps.set_result(Skirmish::kPlayer);
        start(setup);
        // Reaching the end is the whole check. Hit points and numbers mean nothing after the
        // garbling, so nothing is expected of them.
        playToTheEnd(1000);
    }
}

TEST_F(StepTest, TheWatchdogEndsAStepWhoseEventNeverComes) {
    launchOnEmptyScene();
    start(Skirmish().act(kAthena, kPlainMelee).on(kMinotaur, 10).whole());
    // The attack has to be under way first, because the callback taken away below belongs to the
    // blow in progress.
    waitUntil([this] { return static_cast<bool>(fight().machine().attack()); });
    // An empty callback swallows the frame events of the figure, so the moment at which the blow
    // lands is never reported.
    actor(kAthena)->figure().onFrameEvent({});
    wait(9.5);
    // After 9.5 seconds the step still waits and the damage is still owed. It is paid when the
    // watchdog ends the step, which leaves 990.
    EXPECT_EQ(actor(kMinotaur)->hp(), 1000);
    playToTheEnd(2);
    EXPECT_EQ(actor(kMinotaur)->hp(), 990);
    // Tells the fixture that the one stall provoked here was intended.
    m_expectedStalls = 1;
}

TEST_F(StepTest, OneWhoDiedAsASheepIsRevivedAsItself) {
    Skirmish skirmish;
    // 10 and 990 add up to the full 1000. The second blow kills while the sheep buff of five
    // rounds from the first is still on.
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 10).with(tables::buff::kSheep, 5);
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 990).with(tables::buff::kSheep, 5);
    skirmish.act(kOwnCard, revival()).on(kAthena, -300);
    play(skirmish);
    // Time for the general to come back into view after the last step, before its figure is looked
    // at.
    wait(3);

    EXPECT_FALSE(actor(kAthena)->isDead());
    EXPECT_EQ(actor(kAthena)->hp(), 300);
    EXPECT_TRUE(actor(kAthena)->figure().isShown());
}

TEST_F(StepTest, AFallenGeneralNamedAgainRisesOnlyWithTheHitPointsItIsGiven) {
    Skirmish skirmish;
    // Each of the two loses its full 1000, so the later steps name generals who are already down.
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 1000);
    skirmish.act(kMinotaur, kPlainMelee).on(kArcher, 1000);
    // A buff on one who lies fallen, its hit points given back without a change: it stays down, and the step ends.
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 0, {wire::DO_BUFF}).with(tables::buff::kPoison, 2);
    // The result names five hit points but a damage of 0. The count alone must not raise the dead.
    skirmish.lastStep().mutable_target(0)->set_soldier(5);
    // A heal without a revival: the fallen one stands up with what it is healed to.
    skirmish.act(kSkeleton, presentation::kPlainHeal).on(kArcher, -300);
    play(skirmish);
    wait(3);

    EXPECT_TRUE(actor(kAthena)->isDead());
    EXPECT_FALSE(actor(kArcher)->isDead());
    EXPECT_EQ(actor(kArcher)->hp(), 300);
    EXPECT_TRUE(actor(kArcher)->figure().isShown());
}

TEST_F(StepTest, AGeneralWhoLivesOnIsDoneWhileItsBlowsStillLand) {
    Skirmish skirmish;
    skirmish.act(kAthena, kThreeHits).on(kMinotaur, 300);
    skirmish.act(kArcher, kPlainBow).on(kSkeleton, 10);
    launchOnEmptyScene();
    startAwarded(skirmish.whole());
    // The first of the three hits shows as a drop below 1000, and the time is taken from there.
    waitUntil([this] { return actor(kMinotaur)->hp() < 1000; });
    const double firstBlow = engine().elapsed();
    const auto first = fight().machine().attack();
    // Between two steps there may be no attack at all, so a changed value is not enough: there
    // must be one and it must be another.
    waitUntil([&] { return fight().machine().attack() && fight().machine().attack() != first; });
    // The next attack has to begin within 0.3 at the battle's pace, with 0.05 to spare for the
    // polling. Waiting for the last of the three hits would take longer than is allowed here.
    EXPECT_LT(engine().elapsed() - firstBlow, fight().state().paced(0.3f) + 0.05);
}

TEST_F(StepTest, TheFallenIdleAtTheBattlesPaceUnderAGraveTurnedTheSameWayInBothCamps) {
    Skirmish skirmish;
    // One general falls in each camp, so that the figures of both sides can be compared.
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 1000);
    skirmish.act(kArcher, kPlainBow).on(kMinotaur, 1000);
    launchOnEmptyScene();
    battles().preferences.speedStep = 2;
    start(skirmish.whole());
    playToTheEnd();
    wait(1);
    for (const UnitId fallen : {kAthena, kMinotaur}) {
        SCOPED_TRACE(fallen);
        const engine::Armature& figure = actor(fallen)->figure();
        EXPECT_EQ(figure.movementIndex(), widgets::GENERAL_ANIMATION_WAIT);
        EXPECT_EQ(figure.speed(), fight().state().nowSpeed);
        EXPECT_EQ(figure.z(), 50);
        const auto& parts = actor(fallen)->children();
        const auto grave = std::ranges::find_if(parts, [](const auto& child) {
            // The type of `child` depends on the generic lambda's parameter, so C++ needs the word
            // template before the call.
            const auto effect = child.template as<engine::Armature>();
            return effect && effect->path() == tables::effectPath("grave");
        });
        // Stops the test here, since the next line reads through the iterator.
        ASSERT_NE(grave, parts.end());
        // A general may be mirrored by a negative scale, and its child is mirrored along with it.
        // The product of both scales is what the screen shows, and it must be negative in either
        // camp for the graves to face the same way.
        EXPECT_LT(actor(fallen)->scale().x * (*grave)->scale().x, 0);
    }
}

TEST_F(StepTest, AnAttackerWhoFallsByItsOwnBlowStaysDown) {
    Skirmish skirmish;
    // Athena is attacker and second target in one step. The end of its own attack must not put it
    // back on its feet.
    skirmish.act(kAthena, kPlainMelee).on(kMinotaur, 10).on(kAthena, 1000, {wire::beRebound});
    play(skirmish);
    wait(2);
    EXPECT_TRUE(actor(kAthena)->isDead());
    EXPECT_FALSE(gui::get<gui::Bar>(general(kAthena), Bars::kHPBar)->isShown());
}

TEST_F(StepTest, ABuffWithoutRoundsComesAndGoesAndItsNameShowsOnceAtATime) {
    launchOnEmptyScene();
    start({.kind = Kind::Guanzhan, .record = Skirmish().record});
    wait(2);
    FightGeneralCard& minotaur = general(kMinotaur);
    // Signs at z 999 are taken as the names of buffs, so this counts how many are on show at the
    // moment.
    const auto names = [this] {
        return std::ranges::count_if(fight().field().overlay().children(),
                                     [](const auto& sign) { return sign->z() == 999; });
    };
    // Hands a result straight to the general without playing a step. The hit points passed are its
    // present ones, so the buff is the only thing that changes.
    const auto buffed = [&](int type, int rounds) {
        const Target result{.generalId = kMinotaur,
                            .soldier = minotaur.hp(),
                            .behavtype = {Behaviour::Buff},
                            .buff = {{.buffType = type, .round = rounds}}};
        minotaur.hartEvent(result, {}, [] {});
    };
    buffed(tables::buff::kPhysicalAttackUp, 1);
    EXPECT_EQ(names(), 1);
    // Counts one round down, which uses up a buff of one round.
    minotaur.updateBuff();
    EXPECT_FALSE(minotaur.buffs().has(tables::buff::kPhysicalAttackUp));
    buffed(tables::buff::kPhysicalAttackUp, 1);
    EXPECT_TRUE(minotaur.buffs().has(tables::buff::kPhysicalAttackUp));
    EXPECT_EQ(names(), 1) << "its first name is still rising";

    // With no rounds the sheep is gone as soon as it came: the buff is not kept and the figure is
    // visible, but the effect of turning back must have been started.
    buffed(tables::buff::kSheep, 0);
    EXPECT_FALSE(minotaur.buffs().has(tables::buff::kSheep));
    EXPECT_TRUE(minotaur.figure().isVisible());
    const auto& parts = minotaur.buffs().children();
    EXPECT_TRUE(std::ranges::any_of(parts, [](const auto& part) {
        const auto effect = part.template as<engine::Armature>();
        return effect && effect->path() == tables::effectPath("shenlika-bianhuirenxing");
    }));
}

TEST_F(StepTest, ARevivalAlreadyUnderWayIsNotCalledUpAgain) {
    const std::string effect = tables::effectPath(tables().getbattleEffectDataByKey(revival())->hurtEffect.name);
    Skirmish skirmish;
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 1000);
    // One step names the same general twice, so the second result arrives while the revival called
    // up by the first is still running.
    skirmish.act(kOwnCard, revival()).on(kAthena, -300).on(kAthena, 0);
    launchOnEmptyScene();
    // Each call shows its own effect on the general.
    int calls = 0;
    // How many of these effects the last poll saw on the general.
    int shown = 0;
    startAwarded(skirmish.whole());
    waitUntil(
        [&] {
            const int now = static_cast<int>(std::ranges::count_if(actor(kAthena)->children(), [&](const auto& child) {
                const auto armature = child.template as<engine::Armature>();
                return armature && armature->path() == effect;
            }));
            // std::exchange stores the new count and hands back the old one, so only a rise adds
            // to calls. Counts of 0, 1, 1, 0 make one call, while 0, 1, 2 would make two.
            calls += std::max(now - std::exchange(shown, now), 0);
            return !m_outcomes.empty();
        },
        60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(actor(kAthena)->isDead());
}

TEST_F(StepTest, AGeneralWhoRevivesAnotherCallsUpTheEffectAndStandsStill) {
    Skirmish skirmish;
    skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 1000);
    skirmish.act(kArcher, revival()).on(kAthena, -300);
    launchOnEmptyScene();
    // The calling up makes no sound of its own.
    const std::string& music = tables().getbattleEffectDataByKey(revival())->hurtEffect.music;
    // If the table named no sound, the zero expected at the end would say nothing.
    ASSERT_FALSE(music.empty());
    int sounds = 0;
    const auto counting =
        engine().audio().effectPlayed.connect([&](std::string_view path) { sounds += path == music; });
    startAwarded(skirmish.whole());
    // Athena is alive at the start, so without this wait the next one would end at once and the
    // archer would hardly be watched.
    waitUntil([this] { return actor(kAthena)->isDead(); });
    // Gathers each movement the archer shows until Athena stands again. A single poll with
    // anything but the waiting one adds a second member and fails the test.
    std::set<int> movements;
    waitUntil([&] {
        movements.insert(actor(kArcher)->figure().movementIndex());
        return !actor(kAthena)->isDead();
    });
    EXPECT_THAT(movements, ElementsAre(widgets::GENERAL_ANIMATION_WAIT));
    waitUntil([this] { return !m_outcomes.empty(); });
    EXPECT_EQ(actor(kAthena)->hp(), 300);
    EXPECT_EQ(sounds, 0);
}

TEST_F(StepTest, AVolleySoundsWithItsFirstTargetsShot) {
    const std::string& flight = tables().getbattleEffectDataByKey(kPlainBow)->arrwoMusic;
    ASSERT_FALSE(flight.empty());
    const struct {
        bool isFirstShotAt;
        // In the second case the first target receives only a buff and is not shot at. The volley
        // is then silent, although an arrow still flies at the second target.
        int sounds;
    } cases[] = {{true, 1}, {false, 0}};
    launchOnEmptyScene();
    for (const auto& volley : cases) {
        SCOPED_TRACE(volley.isFirstShotAt);
        Skirmish skirmish;
        const std::vector<int> buff{wire::DO_BUFF};
        skirmish.act(kArcher, kPlainBow)
            .on(kMinotaur, volley.isFirstShotAt ? 50 : 0, volley.isFirstShotAt ? std::vector<int>{wire::normal} : buff)
            .on(kSkeleton, 50);
        int sounds = 0;
        // Connected before the battle starts, so that no early shot is missed.
        const auto counting =
            engine().audio().effectPlayed.connect([&](std::string_view path) { sounds += path == flight; });
        start(skirmish.whole());
        playToTheEnd();
        EXPECT_EQ(sounds, volley.sounds);
        // The second target is hit in both cases, so silence does not mean that the volley was
        // left out.
        EXPECT_EQ(actor(kSkeleton)->hp(), 1000 - 50);
    }
}

TEST_F(StepTest, ABeamReachesItsTargetOnEitherSide) {
    constexpr int kBeam = 600029;
    const std::string beamPath = tables::effectPath(tables().getbattleEffectDataByKey(kBeam)->arrowEffect);
    launchOnEmptyScene();
    startAwarded(Skirmish().act(kAthena, kBeam).on(kArcher, 10).on(kMinotaur, 10).whole());
    std::vector<engine::Ref<engine::Armature>> beams;
    waitUntil([&] {
        for (const auto& child : fight().field().children()) {
            const auto beam = child.as<engine::Armature>();
            if (beam && beam->path() == beamPath) beams.push_back(beam);
        }
        return !beams.empty();
    });
    // The wait ends with the first poll that finds a beam, so both have to appear together. Their
    // order on the field is taken to be that of the targets.
    ASSERT_EQ(beams.size(), 2);
    for (const auto& [beam, target] : {std::pair{beams[0], kArcher}, std::pair{beams[1], kMinotaur}}) {
        SCOPED_TRACE(target);
        // Turned clockwise, as the engine turns.
        const float turn = -beam->rotation() * std::numbers::pi_v<float> / 180;
        // The beam is stretched to its target by its horizontal scale, so its length is the scaled
        // width. Its far end is its position plus the direction times this length.
        const float length = beam->scale().x * beam->size().width;
        const engine::Vec2 end = beam->position() + engine::Vec2{std::cos(turn), std::sin(turn)} * length;
        EXPECT_NEAR(end.x, actor(target)->position().x, 1);
        EXPECT_NEAR(end.y, actor(target)->position().y - 5, 1);
    }
}

TEST(Heading, AMissileFacesWhereItFliesWhoeverShootsIt) {
    // Clockwise positive. A shot at the shooter's own ranks, or by neither camp, still flies nose first.
    const struct {
        engine::Vec2 to;
        float heading;
    } cases[] = {{{100, 0}, 0}, {{-100, 0}, 180}, {{0, 100}, -90}, {{100, -100}, 45}, {{20, 120}, -80.54f}};
    // std::remainder brings the difference into -180 to 180, so 270 and -90 count as the same
    // heading. For (20, 120) the slope is 6, an angle of 80.54 degrees, negative because it turns
    // counter-clockwise.
    for (const auto& [to, heading] : cases) EXPECT_NEAR(std::remainder(headingOf({}, to) - heading, 360.f), 0, 0.01);
}

TEST_F(StepTest, BuffsCountDownOnlyWhenARoundBeginsInTheMiddleOfAList) {
    startUnanswered();
    const auto isPoisoned = [this] { return general(kMinotaur).buffs().has(tables::buff::kPoison); };
    // The buff lasts a single round, so one countdown is enough to remove it and the test notices
    // the first that happens.
    playRound(Skirmish().act(kAthena, kPlainMelee, 0).on(kMinotaur, 1).with(tables::buff::kPoison, 1));

    // Rounds that the server's wait or offer opens, and a list that opens its own, count nothing down.
    wire::STCWait wait;
    wait.set_roundindex(1);
    socket().push(code::BATTLE_WAIT, wait);
    playRound(Skirmish().act(kAthena, kPlainMelee, 1).on(kSkeleton, 1));
    playRound(Skirmish().act(kAthena, kPlainMelee, 2).on(kSkeleton, 1));
    wire::STCUsefulCard offer;
    offer.add_cradid(kOwnCard);
    offer.set_roundindex(3);
    socket().push(code::BATTLE_USEFUL_CARD, offer);
    playRound(Skirmish().act(kAthena, kPlainMelee, 3).on(kSkeleton, 1));
    EXPECT_TRUE(isPoisoned());

    // The list opens with round 3, which has begun already, and goes on to round 4. That change
    // inside the list counts the buff down from 1 to nothing.
    playRound(Skirmish().act(kAthena, kPlainMelee, 3).on(kSkeleton, 1).act(kAthena, kPlainMelee, 4).on(kSkeleton, 1));
    EXPECT_FALSE(isPoisoned());
}

TEST_F(StepTest, TheFirstStepOfAListWaitsAFrame) {
    startUnanswered();
    socket().push(code::BATTLE_BATTLE_STEP,
                  Skirmish().act(kAthena, kPlainMelee, 1).on(kMinotaur, 1).act(kAthena, kPlainMelee, 1).steps);
    waitUntil([this] { return fight().machine().isPlaying(); });
    // The list has been taken up, yet its first attack must not exist before another frame has
    // passed.
    EXPECT_FALSE(fight().machine().attack());
    frames();
    EXPECT_TRUE(fight().machine().attack());
}

TEST_F(StepTest, ARageSkillGivesEnergyAndItsSlowMotionEndsWithTheScene) {
    launchOnEmptyScene();
    battles().preferences.speedStep = 2;
    Skirmish skirmish;
    skirmish.act(kAthena, kThreeHits).on(kMinotaur, 30).lastStep().set_isanger(true);
    start(skirmish.whole());
    // 0.5 has an exact value as a float, so comparing with == is reliable here.
    waitUntil([this] { return engine().scheduler().timeScale() == 0.5f; });
    EXPECT_EQ(fight().state().left.energy.value, 5 + tables().getbattleEffectDataByKey(kThreeHits)->addE);

    // The scene is left while time still runs at half speed, so the step has no chance to end the
    // slow motion itself. Leaving must restore the scale, or the next scene would crawl.
    changeScene();
    EXPECT_EQ(engine().scheduler().timeScale(), 1);
    EXPECT_FALSE(context().session.isfightScene);
}

TEST_F(StepTest, GeneralsTalkByThemselvesWhileTheyLive) {
    Skirmish skirmish;
    const std::string line = startWithTalkingMinotaur(skirmish);
    wait(5.5);
    EXPECT_TRUE(sees(line));
    // The battle was started from the record alone, so this chunk brings its first step, one that
    // kills the speaker.
    battles().addSpectatedChunk(skirmish.act(kAthena, kPlainMelee).on(kMinotaur, 1000).steps);
    wait(5);
    EXPECT_FALSE(sees(line));
}

TEST_F(StepTest, ASpeechBubbleGoesWhereItsGeneralGoes) {
    Skirmish skirmish;
    const std::string line = startWithTalkingMinotaur(skirmish);
    wait(5.3);
    const auto bubble = saidBy(*actor(kMinotaur), line);
    ASSERT_TRUE(bubble);
    // The distance is taken in world coordinates, since the bubble hangs somewhere below the
    // general and its own position would not change.
    const engine::Vec2 before = bubble->toWorld() - actor(kMinotaur)->toWorld();
    battles().addSpectatedChunk(skirmish.act(kMinotaur, kPlainMelee).on(kAthena, 10).steps);
    // The minotaur attacks in melee and leaves its place for it. Only once it is away from home
    // can a bubble left behind be told from one that follows.
    waitUntil([&] { return general(kMinotaur).position() != general(kMinotaur).home(); });
    wait(0.1);
    const engine::Vec2 after = bubble->toWorld() - actor(kMinotaur)->toWorld();
    EXPECT_NEAR(after.x, before.x, 1);
    EXPECT_NEAR(after.y, before.y, 1);
}

TEST_F(StepTest, ASpeechBubbleWrapsItsLineAndStandsAtHalfItsSize) {
    Skirmish skirmish;
    const std::string line = startWithTalkingMinotaur(skirmish);
    wait(5.5);
    const auto label = saidBy(*actor(kMinotaur), line).as<gui::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->style().size, 35);
    EXPECT_EQ(label->color(), engine::kBlack);
    EXPECT_EQ(label->size().width, 290) << "a line this long wraps";
    const auto bubble = label->parent();
    // The bubble's height follows the wrapped text: a label 100 high needs a bubble of 160.
    EXPECT_EQ(bubble.as<gui::Widget>()->size(), (engine::Size{330 + 40, label->size().height + 60}));
    // The horizontal scale may be negative where the bubble is mirrored, so only its size is
    // compared.
    EXPECT_FLOAT_EQ(std::abs(bubble->scale().x), 0.5f);
    EXPECT_FLOAT_EQ(bubble->scale().y, 0.5f);
    const auto& bars = general(kMinotaur).bars();
    EXPECT_TRUE(drawsOver(*label, bars)) << "the general's own bars hide none of its words";
    EXPECT_FALSE(drawsOver(bars, *label));
}

TEST_F(StepTest, ACardGuidesSpeakerStandsOnEitherSideOrIsFoundByUnitIdWhenScripted) {
    launchOnEmptyScene();
    start({.kind = Kind::Guanzhan, .record = Skirmish().record});
    const Roster& roster = fight().field().roster();
    const Unit& minotaur = actor(kMinotaur)->data();
    // A line that names the enemy's figure for the player's side.
    tables::BattleDialogue line{.generalPic = minotaur.pic, .camp = -static_cast<int>(minotaur.camp)};
    EXPECT_EQ(getGuideSpeaker(roster, line, false), actor(kMinotaur));
    EXPECT_FALSE(getTalkCard(roster, line)) << "a dialogue's speaker keeps to its side";
    // The picture still names the minotaur. Finding Athena below shows that the id decides once
    // the last argument is true.
    line.generalId = kAthena;
    EXPECT_EQ(getGuideSpeaker(roster, line, true), actor(kAthena)) << "by unit id, though the line is no npc's";
}

TEST_F(StepTest, AnAttackingGeneralGoesOnWithItsMovementAndStillTakesItsRage) {
    launchOnEmptyScene();
    start({.kind = Kind::Guanzhan, .record = Skirmish().record});
    wait(2);
    FightGeneralCard& athena = general(kAthena);
    athena.beginAtk(false, 30);
    wait(0.05);
    // The second call comes while the movement of the first is still running. The movement must go
    // on, and the mp must become 60, neither staying at 30 nor adding up to 90.
    athena.beginAtk(true, 60);
    EXPECT_EQ(athena.figure().movementIndex(), widgets::GENERAL_ANIMATION_ACT);
    EXPECT_EQ(athena.bars().mp(), 60);
}

TEST_F(StepTest, ARecordIsConvertedWithoutWhatCannotStandOnTheField) {
    wire::BattleGPB record = Skirmish().record;
    record.mutable_two()->set_roleid(7777);
    record.mutable_two()->clear_powervalue();
    // Puts the skeleton on the minotaur's cell. The later entry of a camp takes the place, so the
    // left camp ends up with the skeleton alone.
    record.mutable_two()->mutable_location(1)->set_location(2);
    // Cell 10 is off the field, so this general is missing from the result.
    record.mutable_one()->mutable_location(0)->set_location(10);
    *record.mutable_one()->add_skillcard() = record.one().skillcard(0);
    // The copied card differs only in its star. One card must remain, and it is the later one with
    // 5.
    record.mutable_one()->mutable_skillcard()->rbegin()->set_star(5);
    // A maximum of 0 comes out as 1. The archer's copy made further down inherits this value,
    // which is why cell 7 is expected to show it.
    record.mutable_one()->mutable_location(1)->mutable_battlegeneral()->set_maxhp(0);
    // The archer again on its own cell, and a general under the id of the minotaur that the skeleton displaced.
    *record.mutable_one()->add_location() = record.one().location(1);
    record.mutable_one()->mutable_location(2)->mutable_battlegeneral()->set_name("again");
    *record.mutable_one()->add_location() = record.two().location(0);
    record.mutable_one()->mutable_location(3)->set_location(3);
    // A general under the skeleton's id on the minotaur's cell is left off and displaces nobody.
    *record.mutable_one()->add_location() = record.two().location(1);
    record.mutable_one()->mutable_location(4)->set_location(3);
    const BattleState state = conversionServerInfo(record, {}, base::Log([](auto, auto) {}));

    // Camp two of the record comes out as the left side and camp one as the right, although its
    // role id is not a known one.
    EXPECT_EQ(state.left.roleID, 7777);
    EXPECT_EQ(state.left.energy.value, 0);
    EXPECT_EQ(state.left.energy.max, 10);
    ASSERT_EQ(state.left.campList.size(), 1);
    EXPECT_EQ(state.left.campList.at(2).id, kSkeleton);
    ASSERT_EQ(state.right.campList.size(), 2);
    EXPECT_EQ(state.right.campList.at(7).name, "again");
    EXPECT_EQ(state.right.campList.at(3).id, kMinotaur);
    ASSERT_EQ(state.right.skillCardData.size(), 1);
    EXPECT_EQ(state.right.skillCardData.front().star, 5);
    EXPECT_EQ(state.right.campList.at(7).maxHP, 1);
}

TEST_F(StepTest, TheAssetListNamesEffectsOnceAndFiguresByTheirBaseName) {
    launchOnEmptyScene();
    wire::BattleGPB record = Skirmish().record;
    // One presentation is named twice and an unknown one stands between them. The first must be
    // listed once, and the second must not stop the list.
    for (const int skillImg : {kPlainMelee, 987654, kPlainMelee}) record.add_pics(skillImg);
    // The figure's file goes by the name without its level, so this one is expected as luxifa.
    record.mutable_one()->mutable_location(0)->mutable_battlegeneral()->set_pic("luxifaLV3");
    record.mutable_two()->mutable_location(0)->mutable_battlegeneral()->set_pic("nosuchfigure");
    record.mutable_one()->mutable_skillcard(0)->set_cardid(508);
    std::vector<std::string> files;
    insertbattleGpbPicPath(context(), files, record);
    frames(10);

    EXPECT_THAT(files, Contains(tables::effectPath("pugong-wulihit")).Times(1));
    EXPECT_THAT(files, testing::IsSupersetOf({tables::rolePath("luxifa"), tables::rolePath("shiguai"),
                                              tables::rolePath("nosuchfigure"), tables::rolePath("kulou")}));
    // This effect closes the list after everything the record asks for.
    EXPECT_EQ(files.back(), tables::effectPath("cardDisappear"));
    EXPECT_TRUE(sees("战斗特效为空：987654"));
}

} // namespace
} // namespace battle
