/*
 * Drives the player's hand in the battle HUD with simulated touches and elapsed time, then judges
 * it by two things: the nodes found in the scene tree and the strings gathered in `answers`. A
 * typical test sets `state` first, deals, opens a play window with `offerAll()` or with
 * `offerCards` and `showClock`, touches a card, and waits for its animation before reading the
 * result. `answers` keeps growing through a test, so a check either lists all that has come so far
 * or empties it with `std::exchange` to judge the next step alone. In its strings "card 1 on 14"
 * is a play of card 1 at cell 14, and "on 0" is a play that names no cell. Waits are in seconds
 * and often bracket a moment: one check just before it, one just after.
 */
#include "HudTest.h"

#include "engine/Bitmap.h"
#include "engine/armature/Armature.h"
#include "engine/particles/Particles.h"
#include "features/battle/hud/TargetHints.h"
#include "gui/Image.h"
#include "tables/SkillCard.h"
#include "widgets/Cards.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds two queries on the scene tree to the shared HUD fixture, so that the tests can speak of
// marked cells and grey cards instead of nodes.
class HandTest : public HudTest {
protected:
    /// The cells under the visible marks of a style.
    std::vector<int> marked(std::string_view style) {
        std::vector<int> cells;
        for (int number = 1; number <= cell::kCount; ++number) {
            const auto isMark = [&](const engine::Node& node) {
                // The position must equal the cell's exactly, so a mark drawn even slightly off
                // its cell counts as missing.
                return node.name() == style && node.isVisible() && node.position() == cell::position(number);
            };
            // One match is enough for a cell, and the numbers come out in ascending order, which
            // is what lets the tests compare with `ElementsAre`.
            if (hud->findIf(isMark)) cells.push_back(number);
        }
        return cells;
    }

    // True as soon as one node found under the card is grey, so a false result means that the
    // search met no grey node at all. The card must still be in the hand.
    bool isGrey(UnitId id) {
        return static_cast<bool>(held(id)->findIf([](const engine::Node& node) { return node.isGrey(); }));
    }
};

TEST_F(HandTest, DealEndsOnceWithTheHandFannedAndTheEnemysCardsCounted) {
    // A fourth card whose template gets no node in the hand. It must not take a place in the fan
    // either: three cards stand 4.6 degrees apart, at -4.6, 0 and 4.6, whereas four at that
    // spacing would put the outer ones at 6.9.
    state.left.skillCardData.push_back(card(4, 999999, 1));
    open();
    hud->initSkillList(tell("dealt"));
    // At 1.2 seconds the deal is still running: the callback has not come and the enemy's count
    // still reads 0. Both must have changed by 2.2 seconds.
    wait(1.2);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(shown(hud::kCardNumLab)->shownText(), "0");
    wait(1);
    EXPECT_THAT(answers, ElementsAre("dealt"));
    EXPECT_EQ(shown(hud::kCardNumLab)->shownText(), "2");
    EXPECT_NEAR(held(kBolt)->rotation(), -4.6, 0.01);
    EXPECT_NEAR(held(kSummon)->rotation(), 4.6, 0.01);
    EXPECT_FALSE(held(4));
}

// Runs all drops in one battle, so the order of the rows matters: the refused drops of a card show
// that it goes back and can be picked up again. The fire card is judged by an area and not by a
// cell, which is why its drop over cell 11 answers with 0.
TEST_F(HandTest, ADropPlaysOnlyWhereTheCardIsAccepted) {
    const struct {
        UnitId card;
        int cell;
        std::vector<std::string> answers;
    } cases[] = {
        // A card once played takes no more touches, so each card's play comes last.
        {kBolt, 10, {}},
        {kBolt, 11, {}},
        {kBolt, 2, {}},
        {kBolt, 14, {"card 1 on 14"}},
        {kSummon, 2, {}},
        {kSummon, 11, {}},
        {kSummon, 1, {"card 3 on 1"}},
        {kFire, 2, {}},
        {kFire, 11, {"card 2 on 0"}},
    };
    deal();
    for (const auto& drop : cases) {
        SCOPED_TRACE(fmt::format("card {} on {}", drop.card, drop.cell));
        // An accepted drop ends the play window, so every row opens a new one.
        offerAll();
        dragTo(drop.card, drop.cell);
        // Taking the answers out leaves the list empty for the next row; otherwise the answer of
        // an earlier card would show up in it.
        EXPECT_EQ(std::exchange(answers, {}), drop.answers);
        // The skip button tells whether the window is still open: it stays after a refused drop
        // and goes with an accepted one.
        EXPECT_EQ(static_cast<bool>(shown(hud::kSkipButton)), drop.answers.empty());
        EXPECT_FALSE(shown("hud.arrow"));
        wait(0.6);
    }
}

// The target of a card that aims at cells comes from the last move that was processed, not from
// the point where the finger lifts. Both directions are tried: a bad aim with a good lift, then a
// good aim with a bad lift.
TEST_F(HandTest, ACardWithATargetGoesWhereTheFingerLastAimed) {
    deal();
    offerAll();
    const auto liftAt = [&](engine::Vec2 aimed, engine::Vec2 lifted) {
        hold(held(kBolt));
        engine().input().touchMove(aimed);
        // The frames between move and lift let the HUD take in the aim; the lift then comes at a
        // different point.
        frames();
        engine().input().touchUp(lifted);
        wait(0.6);
    };
    // The last step aimed at the player's own cell, which the card refuses, though the finger lifts over an enemy.
    liftAt(onScreen(2), onScreen(14));
    EXPECT_THAT(answers, IsEmpty());
    // The last step aimed at the enemy; the finger lifts over no cell.
    liftAt(onScreen(14), hud->toWorld({0, 250}));
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("card 1 on 14"));

    // Where a drag aimed when its time ran out is forgotten by the next lift, though that lift leaves the finger
    // off the card at once.
    wait(0.6);
    offerAll();
    hold(held(kSummon));
    engine().input().touchMove(onScreen(1));
    // Longer than the play window, so the time runs out with the finger still down on an accepted
    // cell. This gives the single "pass" expected at the end.
    wait(6.5);
    engine().input().touchUp(onScreen(1));
    wait(0.6);
    offerAll();
    hold(held(kSummon));
    // There is no move in this second touch. Had the aim at cell 1 survived from the drag before,
    // this lift would add "card 3 on 1" after the "pass".
    engine().input().touchUp(hud->toWorld({0, 250}));
    wait(0.6);
    EXPECT_THAT(answers, ElementsAre("pass"));
}

// The touch is cancelled while it aims at a cell that accepts the card, so treating a cancel like
// a lift would show up as a play.
TEST_F(HandTest, ATouchThatIsTakenAwayPutsTheCardBackUnplayed) {
    deal();
    offerAll();
    hold(held(kBolt));
    engine().input().touchMove(onScreen(14));
    frames();
    engine().input().cancelTouch();
    wait(0.6);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(shown(hud::kSkipButton));
    EXPECT_FALSE(shown("hud.arrow"));
    EXPECT_NEAR(held(kBolt)->rotation(), -4.6, 0.01);

    // No new offer is made here: the cancel must leave the window open and the card ready to be
    // dragged again.
    dragTo(kBolt, 14);
    EXPECT_THAT(answers, ElementsAre("card 1 on 14"));
}

// Follows one hold through its two stages: at rest it marks all cells that the card could go to
// and shows its note, and once the finger moves both give way to a single target mark and the
// arrow. Cell 2 is absent from the list, in line with the refused drop of this card there.
TEST_F(HandTest, AimingMarksTheCellsAndTheArrowEndsAtTheFinger) {
    deal();
    offerAll();
    hold(held(kSummon));
    EXPECT_THAT(marked("hud.cell"), ElementsAre(1, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_TRUE(sees(tables().getSkillCardDataByKey(508)->grade(0)->note));

    // The arrow follows the finger a step behind.
    engine().input().touchMove(onScreen(4));
    frames();
    EXPECT_THAT(marked("hud.cell"), IsEmpty());
    EXPECT_THAT(marked("hud.target"), ElementsAre(4));
    EXPECT_FALSE(sees(tables().getSkillCardDataByKey(508)->grade(0)->note));
    // A second move is needed because of that lag: after it the arrow's tip stands at the first
    // point, the centre of cell 4, and not 20 higher where the finger now is. The tip is the top
    // of the arrow's own box, hence its height in the next check.
    engine().input().touchMove(onScreen(4) + engine::Vec2{0, 20});
    frames();
    const auto arrow = shown("hud.arrow");
    EXPECT_LT((arrow->toWorld({0, arrow->size().height}) - onScreen(4)).length(), 1);
    // It rises from under the bottom edge, below the card, and its shadow falls 20 lower.
    EXPECT_NEAR(arrow->toWorld({}).y, -20, 1);
    EXPECT_NEAR(arrow->toWorld({}).x, held(kSummon)->toWorld().x, 1);
    EXPECT_NEAR(shown("hud.arrow.shadow")->toWorld({}).y, -40, 1);
}

// Only the fire card is offered, so one window holds both a card that can be played and one that
// cannot, and the same small step of 3 can be tried on each.
TEST_F(HandTest, InThePlayWindowEveryLiftMarksAndEveryMoveAims) {
    state.left.energy.value = 3;
    deal();
    ASSERT_TRUE(hud->offerCards({kFire}));
    hud->showClock();
    frames();
    const std::string note = tables().getSkillCardDataByKey(508)->grade(0)->note;

    // A card that cannot be played still shows where it would go, and goes back at the finger's first step.
    hold(held(kSummon));
    EXPECT_THAT(marked("hud.cell"), ElementsAre(1, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_TRUE(sees(note));
    // Three points are enough to drop the note and the marks, with no arrow in their place.
    engine().input().touchMove(centreOf(held(kSummon)) + engine::Vec2{3, 0});
    frames();
    EXPECT_FALSE(sees(note));
    EXPECT_FALSE(shown("hud.arrow"));
    EXPECT_THAT(marked("hud.cell"), IsEmpty());
    engine().input().touchUp(centreOf(held(kSummon)));
    wait(0.4);

    // A playable one aims at the first step, however small.
    const engine::Vec2 pressed = centreOf(held(kFire));
    hold(held(kFire));
    wait(0.3);
    // The centre is read again because a held card may have shifted since it was pressed. The
    // finger's step is therefore `moved - pressed`, which can be more than the 3 added here, and
    // the sparks are checked against that whole step.
    const engine::Vec2 moved = centreOf(held(kFire)) + engine::Vec2{3, 0};
    engine().input().touchMove(moved);
    frames();
    // However short the way, the arrow is whole.
    EXPECT_FLOAT_EQ(widget("hud.arrow")->size().height, 168);
    // The sparks stand at the card, moved on by the finger's step.
    const auto sparks = hud->findIf([](const engine::Node& node) {
        const auto* particles = dynamic_cast<const engine::Particles*>(&node);
        return particles && particles->path().find("cardeffect") != std::string::npos;
    });
    ASSERT_TRUE(sparks);
    EXPECT_LT((hud->toWorld(sparks->position()) - (held(kFire)->toWorld() + (moved - pressed))).length(), 1);
    EXPECT_FALSE(sees(tables().getSkillCardDataByKey(507)->grade(0)->note));
    engine().input().touchUp(centreOf(held(kFire)));
    wait(0.6);

    // Its area takes a drop strictly inside its edge.
    const engine::Rect area = TargetHints::areaOf(held(kFire)->rules().hurtType);
    // A drop exactly on the left edge is refused and one a single point further in is taken, so
    // the comparison with the edge has to stay strict.
    drag(centreOf(held(kFire)), hud->toWorld({area.x, area.center().y}));
    wait(0.6);
    EXPECT_THAT(answers, IsEmpty());
    drag(centreOf(held(kFire)), hud->toWorld({area.x + 1, area.center().y}));
    EXPECT_THAT(answers, ElementsAre("card 2 on 0"));
    EXPECT_FALSE(held(kFire)->isTouchable());
}

// A double tap plays a card without naming a cell, even for the bolt, which otherwise needs one.
// The time of the last tap belongs to each card, so taps on different cards may interleave.
TEST_F(HandTest, EachCardTimesItsOwnDoubleTap) {
    deal();
    offerAll();
    // Another card's tap between the two, or a drag on the first, does not break it.
    tapNode(held(kBolt));
    tapNode(held(kFire));
    tapNode(held(kBolt));
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("card 1 on 0"));
    EXPECT_FALSE(held(kBolt)->isTouchable());

    // Also lets the fire card's single tap from above grow too old to count. The pair that plays
    // it below is thus the short drag and the tap after it.
    wait(0.6);
    offerAll();
    const engine::Vec2 fire = centreOf(held(kFire));
    engine().input().touchDown(fire);
    frames();
    engine().input().touchMove(fire + engine::Vec2{0, 10});
    frames();
    engine().input().touchUp(fire);
    frames();
    tapNode(held(kFire));
    EXPECT_THAT(answers, ElementsAre("card 2 on 0"));
}

TEST_F(HandTest, TheTipsReadThePlayersOwnCardOfThatId) {
    // Whatever the battle's record says of card 2, the player's card of that id is a summon of grade 2.
    player().cards.addPlayerSkillCard({{.id = kFire, .templateId = 508, .grade = 2, .star = 1}});
    deal();
    const tables::SkillCard& owned = *tables().getSkillCardDataByKey(508);
    // Stops here if the table lacks this grade, since the next check reads its note through the
    // pointer.
    ASSERT_TRUE(owned.grade(2));
    hold(held(kFire));
    EXPECT_TRUE(sees(owned.grade(2)->note));
    EXPECT_FALSE(sees(tables().getSkillCardDataByKey(507)->grade(0)->note));
}

// The window closes under a finger that is aiming at an accepted cell. The card must go back to
// its place in the fan, and the late lift must not play it.
TEST_F(HandTest, TimeRunningOutPassesOnceAndTakesTheCardFromTheFinger) {
    deal();
    offerAll();
    hold(held(kBolt));
    engine().input().touchMove(onScreen(14));
    wait(2.95);
    // Pins the pace of the clock: after 2.95 seconds the pointer must be within 8 of x = 0.
    EXPECT_NEAR(shown(hud::kClockPointer)->position().x, 0, 8);
    // Brings the total to 6.15 seconds, past the end of the window. The lift that follows is over
    // a cell that would have taken the card.
    wait(3.2);
    engine().input().touchUp(onScreen(14));
    // Long enough for a second window to run out, which would show as another "pass".
    wait(7);
    EXPECT_THAT(answers, ElementsAre("pass"));
    EXPECT_THAT(marked("hud.target"), IsEmpty());
    EXPECT_NEAR(held(kBolt)->rotation(), -4.6, 0.01);
}

TEST_F(HandTest, SkipAutoAndADoubleTapEachAnswerOnce) {
    deal();
    offerAll();
    tap(hud::kSkipButton);

    offerAll();
    // Two taps 0.6 seconds apart are two single taps and play nothing. The third follows the
    // second at once, and those two make the pair.
    tapNode(held(kBolt));
    wait(0.6);
    tapNode(held(kBolt));
    EXPECT_THAT(answers, ElementsAre("pass"));
    tapNode(held(kBolt));

    offerAll();
    tap(hud::kAutoButton);
    // With auto switched on, a new offer is answered by "ready" without any touch. The wait after
    // it shows that no "pass" follows from the clock.
    offerAll();
    wait(7);
    EXPECT_THAT(answers, ElementsAre("pass", "card 1 on 0", "ready", "ready"));
}

// Separates the conditions for a play: a window must be open, the card must be offered, and the
// energy must cover its cost. Each is missing in turn while the drop itself is on an accepted
// cell.
TEST_F(HandTest, OnlyOfferedAndAffordableCardsPlayAndOnlyWhileTheClockRuns) {
    state.left.energy.value = 3;
    deal();
    dragTo(kBolt, 14);
    // An offer that names a card outside the hand is refused, though the summon in it is a valid
    // choice, as the next offer shows.
    EXPECT_FALSE(hud->offerCards({kSummon, 77}));
    EXPECT_TRUE(hud->offerCards({kFire, kSummon}));
    hud->showClock();
    // The bolt fails here because it is not offered; the summon after it is offered but costs more
    // than the 3 energy at hand.
    dragTo(kBolt, 14);
    dragTo(kSummon, 1);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(isGrey(kSummon));
    EXPECT_FALSE(isGrey(kFire));
    // The playable card's glow takes none of the card's scale.
    const auto glow = held(kFire)->findIf([](const engine::Node& node) {
        return node.z() == -1 && dynamic_cast<const engine::Armature*>(&node) && node.isVisible();
    });
    ASSERT_TRUE(glow);
    // The glow is a child of the card, so its scale must be the inverse of the card's: on a card
    // drawn at 0.5 it would have to be 2.
    EXPECT_NEAR(glow->scale().x * held(kFire)->scale().x, 1, 1e-4);

    // A double tap on a card that cannot be played only puts it back.
    const float rest = held(kSummon)->rotation();
    tapNode(held(kSummon));
    const engine::Vec2 place = centreOf(held(kSummon));
    // This press is the second of the pair. A first press on such a card would show its note; this
    // one must leave it hidden and the card at its resting angle, even with the finger still down.
    hold(held(kSummon));
    wait(0.4);
    EXPECT_FALSE(sees(tables().getSkillCardDataByKey(508)->grade(0)->note));
    EXPECT_FLOAT_EQ(held(kSummon)->rotation(), rest);
    engine().input().touchUp(place);
    frames();
    EXPECT_THAT(answers, IsEmpty());
}

// With 2 energy the fire card, which 3 would pay for, is offered but not playable. The second
// tap's press then turns into a drag that ends in the middle of the card's own area, where a
// playable card would be played.
TEST_F(HandTest, ACardThatCannotBePlayedStaysUnplayedWhenItsSecondTapGoesOnIntoItsArea) {
    state.left.energy.value = 2;
    deal();
    ASSERT_TRUE(hud->offerCards({kBolt, kFire}));
    hud->showClock();
    frames();
    ASSERT_FALSE(held(kFire)->isPlayable());
    tapNode(held(kFire));
    engine().input().touchDown(centreOf(held(kFire)));
    frames();
    const engine::Vec2 inside = hud->toWorld(TargetHints::areaOf(held(kFire)->rules().hurtType).center());
    engine().input().touchMove(inside);
    frames();
    engine().input().touchUp(inside);
    wait(0.6);
    EXPECT_THAT(answers, IsEmpty());
}

// Presenting a card takes its energy at once, while the callback waits for the animation: nothing
// at 1.2 seconds, done by 1.7.
TEST_F(HandTest, APlayedCardCostsItsEnergyOnceAndTheHandClosesUp) {
    deal();
    const Step step{.attackerId = kFire, .camp = Camp::Left, .isCard = true};
    const auto fire = held(kFire);
    // Gives the card a tilt that differs from its place in the fan, so the zero checked below must
    // come from the flight itself.
    fire->setRotation(20);
    hud->presentCard(step, tell("attack"));
    EXPECT_EQ(state.left.energy.value, 1);
    // Upright and at half size, it flies until its picture stands a quarter of the screen in from its side.
    wait(0.4);
    const engine::Size screen = engine().screenSize();
    const bool isOwnSide = fire->rules().hurtType == tables::SkillCard::Side::Own;
    const engine::Vec2 picture = fire->picture().toWorld();
    // On a screen 1000 wide the picture ends at 250 for a card that works on the player's side and
    // at 750 for the other.
    EXPECT_NEAR(picture.x, isOwnSide ? screen.width / 4 : screen.width * 3 / 4, 1);
    EXPECT_NEAR(picture.y, screen.height / 2 + 80, 1);
    EXPECT_EQ(fire->rotation(), 0);
    EXPECT_EQ(fire->scale().x, 0.5f);
    wait(0.8);
    EXPECT_THAT(answers, IsEmpty());
    wait(0.5);
    EXPECT_FALSE(held(kFire));
    // Two cards remain and keep the spacing of 4.6 degrees, so they stand at -2.3 and 2.3. The
    // bolt turns grey because the 1 energy left does not pay for it.
    EXPECT_NEAR(held(kBolt)->rotation(), -2.3, 0.01);
    EXPECT_TRUE(isGrey(kBolt));

    // The card has already left the hand. Neither this step nor the unknown one after it has
    // anything to show, yet both callbacks come before the calls return, and no energy is taken.
    hud->presentCard(step, tell("again"));
    hud->presentCard({.attackerId = 77, .camp = Camp::Right, .isCard = true}, tell("unknown"));
    EXPECT_THAT(answers, ElementsAre("attack", "again", "unknown"));
    EXPECT_EQ(state.left.energy.value, 1);
}

// The answer comes between 1.55 and 1.7 seconds even with `nowSpeed` at 4.6. Energy goes down at
// the start of the presentation, but the count of cards falls only with its end.
TEST_F(HandTest, AnEnemyCardTakesItsOwnTimeAndIsThenGreyInTheList) {
    state.nowSpeed = 4.6f;
    deal();
    hud->presentCard({.attackerId = kEnemyCard, .camp = Camp::Right, .isCard = true}, tell("attack"));
    EXPECT_EQ(state.right.energy.value, 1);
    wait(1.55);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(shown(hud::kCardNumLab)->shownText(), "2");
    wait(0.15);
    EXPECT_THAT(answers, ElementsAre("attack"));
    EXPECT_EQ(shown(hud::kCardNumLab)->shownText(), "1");

    hold(shown(hud::kCardCase));
    // The played card's picture is grey, its grade's frame is not.
    const auto drawnGrey = [](const engine::Node& node) {
        // Grey set on a parent counts for what is drawn below it, so the search climbs to the root
        // instead of asking the node alone.
        for (const engine::Node* up = &node; up; up = up->parent().get()) {
            if (up->isGrey()) return true;
        }
        return false;
    };
    std::vector<std::pair<bool, bool>> greyed;
    shown(hud::kCardCase)->parent()->parent()->visit([&](engine::Node& node) {
        if (node.tag() != 38111) return;
        const auto parts = node.children();
        const auto frame = std::ranges::find_if(parts, [](const auto& part) { return part->name().empty(); });
        // A failed assertion leaves only this lambda and the visit goes on; the entry is then
        // missing from `greyed`, so the comparison below fails too.
        ASSERT_NE(frame, parts.end());
        greyed.emplace_back(drawnGrey(*node.findByName("icon")), drawnGrey(**frame));
    });
    EXPECT_THAT(greyed, ElementsAre(std::pair{true, false}, std::pair{false, false}));
    const auto panel = shown(hud::kCardCase)->parent()->parent()->findByTag(38111)->parent()->parent();
    const engine::Rect bounds = panel->shownBounds();
    const engine::Size screen = engine().screenSize();
    // The panel is 32 high plus 91 for each card, here 214 for two. Its right edge stays 45 from
    // the screen's, which is 450 less the width of 405.
    EXPECT_FLOAT_EQ(bounds.height, 32 + 91 * 2);
    EXPECT_FLOAT_EQ(bounds.width, 405);
    EXPECT_FLOAT_EQ(bounds.x, screen.width - 450);
    EXPECT_FLOAT_EQ(bounds.y + bounds.height, screen.height - 60);
    // Lifting the finger, even away from the button, closes the list, so a card name from it must
    // no longer be seen.
    engine().input().touchUp(onScreen(2));
    frames();
    EXPECT_FALSE(sees(tables().getSkillCardDataByKey(506)->name));
}

TEST_F(HandTest, AnEnemyCardGlowsAwayRatherThanBurningToABlock) {
    deal();
    hud->presentCard({.attackerId = kEnemyCard, .camp = Camp::Right, .isCard = true}, tell("attack"));
    // Finds the dissolve effects by the path of their armature. The list is empty until the first
    // one starts, which is the moment waited for below.
    const auto dissolves = [&] {
        std::vector<engine::Ref<engine::Armature>> found;
        hud->visit([&](engine::Node& node) {
            const auto effect = dynamic_cast<engine::Armature*>(&node);
            if (effect && effect->path().find("cardDisappear") != std::string::npos) found.emplace_back(effect);
        });
        return found;
    };
    waitUntil([&] { return !dissolves().empty(); });
    // Where the face stood, within its frame.
    const engine::Rect face = engine::Rect::around(dissolves().front()->toWorld(), {150, 190});
    // Over the dissolve, the share of the face's place that is burnt to white or flat yellow: its flash may light most
    // of it for a moment, but no frame is one flat block.
    double mostBurnt = 0;
    // Fifteen shots at steps of 0.03 cover 0.45 seconds of the dissolve.
    for (int frame = 0; frame < 15; ++frame) {
        wait(0.03);
        const engine::Bitmap shot = engine().screenshot();
        const float perPoint = static_cast<float>(shot.width()) / engine().screenSize().width;
        int burnt = 0, all = 0;
        // Sampling at every fourth point gives 38 columns by 48 rows over a face of 150 by 190,
        // about 1824 samples a shot.
        for (float y = face.y; y < face.top(); y += 4) {
            for (float x = face.x; x < face.right(); x += 4) {
                // World y grows upwards but the picture's rows count down from the top. At 2
                // pixels a point and 1280 rows, y = 100 falls on row 1279 - 200 = 1079.
                const int px = static_cast<int>(x * perPoint), py = shot.height() - 1 - static_cast<int>(y * perPoint);
                if (px < 0 || py < 0 || px >= shot.width() || py >= shot.height()) continue;
                const engine::Color pixel = shot.at(px, py);
                ++all;
                // Blue is left out on purpose of the test: white and full yellow differ only
                // there, and both count as burnt.
                if (pixel.r >= 250 && pixel.g >= 235) ++burnt;
            }
        }
        // The worst frame decides, not the average. The lower bound of 1 keeps the division
        // defined when no sample falls inside the picture.
        mostBurnt = std::max(mostBurnt, static_cast<double>(burnt) / std::max(all, 1));
    }
    EXPECT_LT(mostBurnt, 0.9);
}

TEST_F(HandTest, TheTutorialLeadsToOneCardAndWaitsForIt) {
    const struct {
        int guide;
        UnitId card;
        int led; ///< The first enemy cell that holds a general, fallen or not, or the player's first.
        int cell;
        const char* advice;
    } lessons[] = {{core::Guide::kFirstBattle, kBolt, 10, 14, "以雷霆之名"},
                   {core::Guide::kFirstBoss, kSummon, 1, 1, "召唤石怪"}};
    // Auto play is on, yet the tutorial must still wait for the player's own drop.
    preferences.isAuto = true;
    deal();
    for (const auto& lesson : lessons) {
        context().guide.curGuide = lesson.guide;
        offerAll();
        wait(1.55);
        EXPECT_LT((shown(hud::kFinger)->toWorld() - onScreen(lesson.led)).length(), 1);
        // The picture itself stands upright on the point, its middle there.
        EXPECT_LT((shown(hud::kFinger)->worldBounds().center() - onScreen(lesson.led)).length(), 1);
        EXPECT_EQ(shown(hud::kFinger)->rotation(), 0);
        // Far longer than a normal window. Neither this wait nor the wrong card dropped next may
        // answer, which the single answer expected further down confirms.
        wait(20);
        dragTo(kFire, 14);
        EXPECT_TRUE(sees(lesson.advice));
        EXPECT_FALSE(shown(hud::kSkipButton));
        dragTo(lesson.card, lesson.cell);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(fmt::format("card {} on {}", lesson.card, lesson.cell)));
        EXPECT_FALSE(sees(lesson.advice));
        // Searches by name without asking whether it is shown: the finger has to be gone from the
        // tree, not merely hidden.
        EXPECT_FALSE(hud->findByName(hud::kFinger));
        wait(0.5);
    }
}

TEST_F(HandTest, TheHandLiesOverTheClockTheArrowTheMarksAndTheGuidesFinger) {
    deal();
    context().guide.curGuide = core::Guide::kFirstBattle;
    offerAll();
    // From back to front, each by the first node of it that is drawn.
    std::vector<std::string> order;
    hud->visit([&](engine::Node& node) {
        // The clock and the bottom bar are recognised by tag, so they get labels here; all other
        // nodes go by their own names.
        const std::string name = node.tag() == hud::kClockPointer ? "clock"
                                 : node.tag() == hud::kAutoButton ? "bottom bar"
                                                                  : std::string(node.name());
        const bool isWatched = name == hud::kFinger || name.starts_with("hud.") || name == "clock" ||
                               name == "bottom bar" || name == hud::kHandCard;
        // Keeps the first appearance of each name, so several marks or cards of one kind still
        // give one entry in the order.
        if (isWatched && std::ranges::find(order, name) == order.end()) order.push_back(name);
    });
    EXPECT_THAT(order, ElementsAre(hud::kFinger, "hud.area", "hud.target", "hud.cell", "clock", "hud.arrow.shadow",
                                   "hud.arrow", "bottom bar", hud::kHandCard));
}

// A scripted play reports through its own callback, "played", instead of the "card 2 on 0" that a
// drop in a normal window gives. A card that is not in the hand is answered too, so a script
// naming one goes on.
TEST_F(HandTest, AScriptedPlaySendsNothingAndIsPaidForLikeAnyOther) {
    state.left.energy.value = 3;
    deal();
    hud->showSkillCardGuide({.attackerId = 77}, tell("no such card"));
    hud->showSkillCardGuide({.attackerId = kFire, .guideNote = 5}, tell("played"));
    // The scripted play does not depend on the clock: the note stays and the card can still be
    // dropped after it is hidden.
    hud->hideClock();
    frames();
    EXPECT_TRUE(sees("先下手为强"));
    dragTo(kFire, 2);
    wait(0.5);
    dragTo(kFire, 14);
    wait(0.5);
    // The card was played by the drop before, so this one must not bring a second "played".
    dragTo(kFire, 14);
    EXPECT_THAT(answers, ElementsAre("no such card", "played"));

    // The card that is led to stays grey and still while the player cannot pay for it.
    state.left.energy.value = 1;
    // With 1 energy neither a drop on an accepted cell nor a double tap may play the bolt, so the
    // callback "bolt" stays out of the answers.
    hud->showSkillCardGuide({.attackerId = kBolt}, tell("bolt"));
    EXPECT_FALSE(held(kBolt)->isPlayable());
    EXPECT_TRUE(isGrey(kBolt));
    dragTo(kBolt, 14);
    wait(0.5);
    tapNode(held(kBolt));
    tapNode(held(kBolt));
    EXPECT_THAT(answers, ElementsAre("no such card", "played"));

    // A card with a target rule is led to the middle of its side too, whatever its step strikes.
    state.left.energy.value = 4;
    hud->showSkillCardGuide({.attackerId = kSummon, .target = {{.generalId = kAthena}}}, tell("summon"));
    wait(1.55);
    EXPECT_LT((shown(hud::kFinger)->toWorld() - hud->toWorld({-250, 35})).length(), 1);
}

TEST_F(HandTest, TheSkipButtonStaysInSightBesideTheLongestEnemyList) {
    // Three more cards join the enemy's two, so the list has five entries and is 32 + 455 = 487
    // high. That height is asserted first, because the overlap check means little on a shorter
    // list.
    for (const UnitId id : {13, 14, 15}) state.right.skillCardData.push_back(card(id, 506, 1));
    deal();
    offerAll();
    hold(shown(hud::kCardCase));
    const auto panel = shown(hud::kCardCase)->parent()->parent()->findByTag(38111)->parent()->parent();
    ASSERT_FLOAT_EQ(panel->shownBounds().height, 32 + 91 * 5);
    EXPECT_TRUE(panel->shownBounds().intersection(shown(hud::kSkipButton)->shownBounds()).isEmpty());
}

TEST_F(HandTest, AnEnemyCardsBackGrowsAsItsFaceDoesAndTurnsIntoItOnTheWay) {
    deal();
    hud->presentCard({.attackerId = kEnemyCard, .camp = Camp::Right, .isCard = true}, tell("attack"));
    const auto find = [this](bool isBack) -> engine::Ref<engine::Node> {
        return hud->findIf([isBack](const engine::Node& node) {
            const auto* image = dynamic_cast<const gui::Image*>(&node);
            const bool hasStars = static_cast<bool>(node.findByTag(widgets::card::kStars));
            // The back is known by its picture's path. The face is a node that holds the stars
            // directly or below it and is not itself an image.
            return isBack ? image && image->imagePath().ends_with("newSoilderType_bg.png") : hasStars && !image;
        });
    };
    const auto back = find(true);
    ASSERT_TRUE(back);
    // Read before any time passes, so these are the values that the growth starts from.
    EXPECT_FLOAT_EQ(back->scale().y, 0.2f);
    EXPECT_FLOAT_EQ(back->rotation(), 10);
    wait(0.3);
    const auto face = find(false);
    ASSERT_TRUE(back && face);
    EXPECT_FALSE(face->isVisible());
    // Drawn a scale apart, the two stand the same height on the screen all the way.
    EXPECT_NEAR(back->scale().y / face->scale().y, 1 / 0.6, 0.01);
    // The scales keep the ratio 1 / 0.6, so a back at 0.2 goes with a face at 0.12. Equal heights
    // mean that the size does not jump when one replaces the other.
    EXPECT_NEAR(back->worldBounds().height, face->worldBounds().height, 1);
    wait(0.15);
    // `back` is not looked up again: the reference itself turns empty once its node is gone. The
    // change therefore falls between 0.3 and 0.45 seconds.
    EXPECT_FALSE(back);
    EXPECT_TRUE(face->isVisible());
    wait(0.2);
    EXPECT_FLOAT_EQ(face->scale().y, 0.6f);
    EXPECT_NEAR(face->position().x, -260, 0.5);
}

TEST_F(HandTest, AnEnemyCardShowsItsOwnFaceAndGoesPartByPartAsItsDissolvesReachThem) {
    deal();
    hud->presentCard({.attackerId = kEnemyCard, .camp = Camp::Right, .isCard = true}, tell("attack"));
    wait(0.8);
    const auto star = hud->findIf([](const engine::Node& node) {
        return node.tag() == widgets::card::kStars && node.parent() && node.parent()->isShown();
    });
    ASSERT_TRUE(star);
    const engine::Ref<engine::Node> face = star->parent();
    // The face of the card itself, without the gem of its cost that the hand's cards carry.
    EXPECT_FALSE(face->findByName("cost"));
    const auto visibleParts = [&face] {
        return std::ranges::count_if(face->children(), [](const auto& part) { return part->isVisible(); });
    };
    const auto dissolves = [this] {
        int count = 0;
        hud->visit([&count](engine::Node& node) {
            const auto* effect = dynamic_cast<const engine::Armature*>(&node);
            if (effect && effect->path().find("cardDisappear") != std::string::npos) ++count;
        });
        return count;
    };
    // Counted before the dissolves start, since parts are hidden as they go and a later count
    // would be too low.
    const long parts = visibleParts();
    wait(0.42);
    // One dissolve for each part that was visible, all present 1.22 seconds after the start. By
    // 1.42 the parts are hidden, and by 1.72 the step is answered.
    EXPECT_EQ(dissolves(), parts);
    wait(0.2);
    EXPECT_EQ(visibleParts(), 0);
    wait(0.3);
    EXPECT_THAT(answers, ElementsAre("attack"));
}

} // namespace
} // namespace battle
