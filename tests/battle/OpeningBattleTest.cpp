/*
 * Plays the scripted opening battle by simulated touch and checks its dialogues, its layout, the
 * guiding finger and its final field. The tests hand support::playScriptUntil a callback that
 * decides when to stop and also inspects the screen on each pass. Layout tests gather what they
 * find during the play and compare it at the end, so one run reports all the places at once. The
 * helpers at the top measure visible pixels, since a picture's box can be much larger than what is
 * seen of it.
 */
#include "BattleTest.h"
#include "engine/Bitmap.h"
#include "engine/armature/ArmatureCache.h"
#include "features/battle/TestScene.h"
#include "features/battle/hud/Hud.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "support/HandCards.h"
#include "tables/BattleDialogue.h"
#include "tables/OpeningBattle.h"
#include "tables/SkillCard.h"
#include "widgets/Figures.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The part of a picture drawn in `rect` that shows more than a faint edge, in the same space.
engine::Rect opaqueArea(const engine::Texture& texture, const engine::Rect& rect) {
    const engine::Bitmap pixels = texture.pixels();
    // The limits start inverted, so the first visible pixel sets all four, and `right` stays at -1
    // if there is none.
    int left = pixels.width(), right = -1, top = pixels.height(), bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // Alpha runs to 255; up to 64 counts as a faint edge.
            if (pixels.at(x, y).a <= 64) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Returning here also keeps a picture without pixels away from the divisions below.
    if (right < 0) return {};
    const float perX = rect.width / static_cast<float>(pixels.width());
    const float perY = rect.height / static_cast<float>(pixels.height());
    // Pixel rows count downwards while y grows upwards, so the lowest visible row is taken off the
    // top. With 10 rows drawn 20 high from y 0, visible rows 2 to 7 give y = 20 - 8 * 2 = 4 and a
    // height of 6 * 2 = 12. The added 1 includes the last pixel itself.
    return {rect.x + static_cast<float>(left) * perX, rect.top() - static_cast<float>(bottom + 1) * perY,
            static_cast<float>(right + 1 - left) * perX, static_cast<float>(bottom + 1 - top) * perY};
}

/// Where a picture shows more than a faint edge, on the screen, every third pixel.
std::vector<engine::Vec2> opaquePoints(const gui::Image& image) {
    const engine::Bitmap pixels = image.picture().texture->pixels();
    // These bounds are in the image's own space; toWorld below adds its place and movement, so
    // points taken in different frames follow the image.
    const engine::Rect rect = image.bounds();
    const float perX = rect.width / static_cast<float>(pixels.width());
    const float perY = rect.height / static_cast<float>(pixels.height());
    std::vector<engine::Vec2> points;
    // Stepping by three both ways tests about one pixel in nine, which keeps repeated calls
    // affordable.
    for (int y = 0; y < pixels.height(); y += 3) {
        for (int x = 0; x < pixels.width(); x += 3) {
            if (pixels.at(x, y).a <= 64) continue;
            // The half moves each sample from the pixel's corner to its centre.
            points.push_back(image.toWorld(
                {rect.x + (static_cast<float>(x) + 0.5f) * perX, rect.top() - (static_cast<float>(y) + 0.5f) * perY}));
        }
    }
    return points;
}

/// Whether `scene` draws `top` after `bottom`, over it where they meet.
bool drawnOver(engine::Node& scene, const engine::Node& top, const engine::Node& bottom) {
    // The visit has to meet nodes in drawing order. When `top` is met, the answer is whether
    // `bottom` has already gone by, so a node missing from the scene gives false.
    bool sawBottom = false, isOver = false;
    scene.visit([&](engine::Node& node) {
        if (&node == &bottom) sawBottom = true;
        if (&node == &top) isOver = sawBottom;
    });
    return isOver;
}

class OpeningBattleTest : public BattleTest {
protected:
    /// The ids of the lines that the dialogues show, in order.
    std::vector<int> playByTouch() {
        // The battle's end writes to this local, so the method keeps playing until that has
        // happened.
        bool hasEnded = false;
        battles().playOpeningBattle([&] { hasEnded = true; });
        frames();
        std::vector<int> lines;
        support::playScriptUntil(*this, [&] {
            // Looked up on each pass, because the bubble comes and goes during the play.
            const auto text = scene()->findByTag(hud::kBubbleText).as<gui::Label>();
            for (const auto& line : tables().fightDialogueDataInfo()) {
                // A line is recognised by its text and listed at its first showing only. Repeats
                // are dropped, so the list gives the order of first appearances.
                if (text && text->text() == line.msg && std::ranges::count(lines, line.id) == 0)
                    lines.push_back(line.id);
            }
            return hasEnded;
        });
        return lines;
    }
};

TEST_F(OpeningBattleTest, IsPlayedByTouchWithoutTheServerAndAgainTheSame) {
    launchOnEmptyScene();
    const auto lines = playByTouch();
    // This check ignores the order; the second play at the end of the test has to repeat it
    // exactly.
    EXPECT_THAT(lines, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13));
    EXPECT_FALSE(context().session.isfightScene);
    EXPECT_THAT(socket().sent().codes(), testing::IsEmpty());
    EXPECT_EQ(logged("battle: "), 0);

    // Later steps overwrite earlier ones, so for each target the map ends with the hit points of
    // its last scripted hit. That is what the actor must show once the battle is over.
    std::map<UnitId, int> scripted;
    for (const auto& round : tables().beginFightConfig().rounds) {
        for (const auto& step : round.steps) {
            for (const auto& target : step.step.target()) scripted[target.generalid()] = target.soldier();
        }
    }
    for (const auto& [id, hitPoints] : scripted) EXPECT_EQ(actor(id)->hp(), hitPoints) << id;
    // The boss is checked by its opacity and the other actor by its visibility, two separate ways
    // of being out of sight.
    EXPECT_EQ(actor(tables::OpeningBattle::kFinalBoss)->opacity(), 0);
    EXPECT_FALSE(actor(20005)->isVisible());

    EXPECT_EQ(playByTouch(), lines);
}

TEST_F(OpeningBattleTest, ItsWordsLeaveTheHeadsOfTheFieldAndItsBarInSight) {
    launchOnEmptyScene();
    bool hasEnded = false;
    battles().playOpeningBattle([&] { hasEnded = true; });
    frames();
    const engine::Size screen = engine().screenSize();
    // A strip 64 high along the top edge of the screen stands for the bar.
    const engine::Rect bar{0, screen.height - 64, screen.width, 64};
    std::set<std::string> covered;
    int bubbles = 0;
    support::playScriptUntil(*this, [&] {
        const auto bubble = shown(hud::kBubble);
        const auto text = scene()->findByTag(hud::kBubbleText).as<gui::Label>();
        const auto invitation = shown("invitation");
        // Stays null while no bubble shows a known line, which is why the report further down
        // falls back to id 0.
        const tables::BattleDialogue* line = nullptr;
        for (const auto& each : tables().fightDialogueDataInfo()) {
            if (bubble && text && text->text() == each.msg) line = &each;
        }
        // A bubble that is still fading is not judged. The counter adds up passes and not separate
        // bubbles; it serves to prove that the test saw at least one.
        if (bubble && bubble->opacity() == 255) {
            ++bubbles;
            if (!bubble->worldBounds().intersection(bar).isEmpty())
                covered.insert(fmt::format("{} on the bar", line->id));
        }
        for (const auto& actor : fight().field().roster().all()) {
            if (!actor->isShown() || actor->isDead()) continue;
            const engine::Rect body = actor->figureBounds();
            // The head is taken as the top quarter of the figure: a body 200 high standing at y
            // 100 has its head from 250 to 300.
            const engine::Rect head{body.x, body.top() - body.height / 4, body.width, body.height / 4};
            // A face stays in sight where every way of showing the words has to cover a little of it.
            const engine::Rect shared = bubble ? bubble->worldBounds().intersection(head) : engine::Rect{};
            // Up to a third of the head may be covered. For a head of 60 by 40, that allows 800 of
            // its 2400 square units.
            if (bubble && bubble->opacity() == 255 && shared.width * shared.height > head.width * head.height / 3)
                covered.insert(fmt::format("{} over {}", line ? line->id : 0, actor->data().pic));
            // The invitation is held to a stricter rule than the bubble: it may not touch any part
            // of a general's body.
            if (invitation && actor.as<FightGeneralCard>() && !invitation->worldBounds().intersection(body).isEmpty())
                covered.insert(fmt::format("invitation over {}", actor->data().pic));
        }
        // The invitation must also keep clear of the hand, measured by the bounds at which each
        // card is shown.
        const auto card = support::findHandCard(*scene(), [&](const FightSkillCard& each) {
            return invitation && each.isShown() &&
                   !invitation->worldBounds().intersection(each.shownBounds()).isEmpty();
        });
        if (card) covered.insert(fmt::format("invitation over the card {}", card->rules().name));
        return hasEnded;
    });
    EXPECT_GT(bubbles, 0);
    EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(OpeningBattleTest, TheFingerLeadsTheCardBeneathItsWords) {
    // Both widths are played, since the cards and the words may meet differently on a wider
    // screen.
    for (const int width : {960, 1136}) {
        setScreenWidth(width);
        launchOnEmptyScene();
        bool hasEnded = false;
        battles().playOpeningBattle([&] { hasEnded = true; });
        frames();
        std::set<std::string> watched;
        std::vector<std::string> crossed;
        support::playScriptUntil(*this, [&] {
            const auto finger = shown(hud::kFinger);
            const auto text = shown(hud::kBubbleText).as<gui::Label>();
            // The insertion fails for a text already seen, so each text is watched once, and only
            // while the finger and the words are both on screen.
            if (!finger || !text || !watched.insert(text->text()).second) return hasEnded;
            // Once along its way, from the card to where the card goes.
            for (double time = 0; time < 1.5; time += 1.0 / 30) {
                // This wait moves the battle on from inside the callback, giving about 45 looks
                // over the 1.5 seconds.
                wait(1.0 / 30);
                const engine::Rect lines = text->worldBounds();
                // Counting visible points lets the transparent corners of the finger's picture
                // pass over the words.
                const auto over = std::ranges::count_if(opaquePoints(*finger.as<gui::Image>()),
                                                        [&](engine::Vec2 point) { return lines.contains(point); });
                // Passing beneath the words is fine; a crossing counts when the finger is drawn on
                // top of them.
                if (over > 0 && drawnOver(*scene(), *finger, *text))
                    crossed.push_back(fmt::format("{} at {:.2f}: {}", width, time, text->text()));
            }
            return hasEnded;
        });
        // Two texts must have been watched at each width; otherwise an empty list of crossings
        // would prove nothing.
        EXPECT_EQ(watched.size(), 2u) << width;
        EXPECT_THAT(crossed, testing::IsEmpty());
    }
}

TEST_F(OpeningBattleTest, TheFingerLeadsEachCardToTheMiddleOfItsSideAndADropThereIsPlayed) {
    launchOnEmptyScene();
    bool hasEnded = false;
    battles().playOpeningBattle([&] { hasEnded = true; });
    frames();
    int led = 0;
    // Each turn handles one led card. The last turn finds the battle ended and leaves by the
    // break.
    while (!hasEnded) {
        engine::Ref<FightSkillCard> card;
        support::playScriptUntil(*this, [&] {
            card = support::findHandCard(*scene(), &FightSkillCard::isPlayable);
            // An open dialogue takes the taps, so the card is tried once the dialogue is closed
            // and the finger is there.
            return hasEnded || (card && shown(hud::kFinger) && !fight().hud().isDialogueOpen());
        });
        if (hasEnded) break;
        // At the end of its way, before it goes back to the card: the middle of the side that the card acts on.
        wait(1.6);
        const bool onEnemies = card->rules().hurtType == tables::SkillCard::Side::Opposing;
        // The aim is 250 to the right of the centre for a card against the enemy and 250 to the
        // left otherwise, 35 above the middle. On a screen of 960 by 640 that is (730, 355) or
        // (230, 355).
        const engine::Vec2 aim = engine().screenSize().center() + engine::Vec2{onEnemies ? 250.f : -250.f, 35};
        EXPECT_LT((shown(hud::kFinger)->toWorld() - aim).length(), 1) << card->rules().name;
        // The card is dropped where the finger points and not at the computed aim, which proves
        // that following the finger is enough.
        drag(card->toWorld(), shown(hud::kFinger)->toWorld(), 0.6);
        wait(0.5);
        EXPECT_FALSE(card->isPlayable()) << card->rules().name;
        EXPECT_FALSE(shown(hud::kFinger)) << card->rules().name;
        ++led;
        support::playScriptUntil(*this, [&] { return hasEnded || !card->isPlayable(); });
    }
    // Guards against a script that ends without leading the player through all its cards.
    EXPECT_EQ(led, 3);
}

TEST_F(OpeningBattleTest, TheLedCardIsPaidForAndTakenByItsFaceAlone) {
    launchOnEmptyScene();
    battles().playOpeningBattle([] {});
    frames();
    engine::Ref<FightSkillCard> card;
    support::playScriptUntil(*this, [&] {
        card = support::findHandCard(*scene(), &FightSkillCard::isPlayable);
        return bool(card) && !fight().hud().isDialogueOpen();
    });
    const engine::Rect face = card->bounds();
    // The point lies 6 units left of the face in the card's own space, so it stays beside the edge
    // even if the card is tilted.
    const engine::Vec2 edge = card->toWorld({face.x - 6, face.center().y});
    ASSERT_FALSE(face.contains(card->toLocal(edge))) << "the grip lies on the glow";

    engine::Ref<Actor> enemy;
    for (const auto& actor : fight().field().roster().all()) {
        // Takes the first enemy that is alive and on screen; a hidden or dead one would make the
        // drop fail for another reason.
        if (!enemy && actor->data().camp == Camp::Right && actor->isShown() && !actor->isDead()) enemy = actor;
    }
    // Its glow lies beyond its edge, but only the card itself takes the finger.
    drag(edge, enemy->toWorld(), 0.6);
    wait(0.5);
    EXPECT_TRUE(card->isPlayable());
    // The same drop, now gripped at the card itself, has to work. This shows that the first drag
    // failed because of its grip and not because of its target.
    drag(card->toWorld(), enemy->toWorld(), 0.6);
    wait(0.5);
    EXPECT_FALSE(card->isPlayable());
}

TEST_F(OpeningBattleTest, TheBossStandsWithinTheNarrowestScreen) {
    setScreenWidth(960);
    launchOnEmptyScene();
    battles().playOpeningBattle([] {});
    frames();
    support::playScriptUntil(*this, [&] {
        const auto boss = actor(tables::OpeningBattle::kFinalBoss);
        // Waits until the boss has fully faded in, so that its place is measured as the player
        // sees it.
        return boss && boss->isShown() && boss->opacity() == 255;
    });
    const engine::Armature& figure = actor(tables::OpeningBattle::kFinalBoss)->figure();
    const auto data = engine().service<engine::ArmatureCache>().load(figure.path());
    ASSERT_TRUE(data);
    const engine::Vec2 origin = figure.bounds().center();
    // The parts are posed around the middle of the figure's bounds, so this shift comes before the
    // figure's own world transform.
    const engine::Transform toScreen = figure.worldTransform() * engine::Transform{.tx = origin.x, .ty = origin.y};
    const auto& idle = data->movements.at(widgets::GENERAL_ANIMATION_WAIT);
    std::vector<engine::Rect> drawnAreas;
    // The visible area of a part does not depend on the pose, so the pixels are read once here and
    // not at each moment of the movement.
    for (const auto& part : data->parts) drawnAreas.push_back(opaqueArea(*part.texture, part.rect));
    // One pose for each bone, filled anew by pose(); parts look theirs up by bone index.
    std::vector<engine::ArmatureData::BonePose> poses(data->bones.size());
    // The limits start at the opposite edges of the screen and are pushed outwards by what is
    // drawn.
    float left = engine().screenSize().width;
    float right = 0;
    // The whole waiting movement is sampled every 0.1 seconds, because a swing may reach further
    // than the pose at rest.
    for (float time = 0; time <= idle.length; time += 0.1f) {
        data->pose(idle, time, poses);
        for (std::size_t index = 0; index < data->parts.size(); ++index) {
            const auto& part = data->parts[index];
            // A part on a fully transparent bone is not seen, so it may lie outside the screen.
            if (poses[part.bone].color.a == 0) continue;
            const engine::Rect& drawn = drawnAreas[index];
            // A bone can turn its part, so any of the four corners may be the outermost.
            for (const engine::Vec2 corner :
                 {drawn.origin(), engine::Vec2{drawn.right(), drawn.y}, engine::Vec2{drawn.x, drawn.top()},
                  engine::Vec2{drawn.right(), drawn.top()}}) {
                const float x = toScreen.apply(poses[part.bone].transform.apply(corner)).x;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(left, 0);
    EXPECT_LE(right, engine().screenSize().width);
}

TEST_F(OpeningBattleTest, GoesOnWhenNoSpeakerAndNoBossIsOnTheField) {
    launchOnEmptyScene();
    Skirmish skirmish;
    skirmish.act(kAthena, presentation::kPlainMelee)
        .on(kMinotaur, 10)
        .act(kAthena, presentation::kPlainMelee, 1)
        .on(kMinotaur, 10);
    // Dialogue is also named for round 3, although the script has two rounds, and all of it has to
    // be passed over without a speaker on the field.
    const tables::OpeningBattle script{
        .record = skirmish.record,
        .generalBeginDialogueId = 1,
        .skillcardBeginDialogueId = 3,
        .rounds = {{.steps = {{skirmish.steps.step(0), 4}}},
                   {.bossComeIn = kMinotaur, .steps = {{skirmish.steps.step(1), 12}}}},
        .roundDialogue = {{1, {.beginDialogue = 6, .endDialogue = 9}}, {3, {.beginDialogue = 2}}}};
    // Counted and not just flagged, so that a second call at the end would be noticed.
    int ends = 0;
    battles().playScript(script, 1, [&] { ++ends; });
    // Nothing is tapped, so a dialogue left waiting for a finger would keep the battle from
    // ending.
    wait(20);
    EXPECT_EQ(ends, 1);
    // Two hits of 10 from 1000 leave 980, so neither step was lost or played twice.
    EXPECT_EQ(actor(kMinotaur)->hp(), 980);
}

TEST_F(OpeningBattleTest, AfterARoundComeItsEndDialogueAndTheNextOnesBeginDialogueEvenWithoutSteps) {
    launchOnEmptyScene();
    // A copy of the script from the tables, cut down below to one round with dialogue around it.
    tables::OpeningBattle script = tables().beginFightConfig();
    script.skillcardBeginDialogueId = 0;
    script.rounds.resize(1);
    // Round 2 has a dialogue but no steps, and it must still be spoken after round 1 ends.
    script.roundDialogue = {{1, {.endDialogue = 3}}, {2, {.beginDialogue = 6}}};
    battles().replaceOpeningBattle(script);
    const auto lines = playByTouch();
    // Stepping back three from the end is valid only for a list at least that long.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_THAT(std::vector(lines.end() - 3, lines.end()), ElementsAre(3, 6, 7));
}

TEST_F(OpeningBattleTest, TheTestSceneDemonstratesABattleInSilence) {
    launchOnEmptyScene();
    std::vector<std::string> closingLines;
    // The scene hands over its closing lines when the demonstration is done, so a list that is no
    // longer empty marks the end.
    context().scenes.runScene(engine().make<TestScene>(battles(), [&](auto lines) { closingLines = lines; }));
    frames();
    tapText("演播战斗");
    EXPECT_EQ(fight().state().nowSpeed, 0.5f);
    EXPECT_FALSE(context().sound.isOpenSoundEffect());
    std::vector<std::string> said;
    support::playScriptUntil(*this, [&] {
        const auto text = scene()->findByTag(hud::kBubbleText).as<gui::Label>();
        // The same bubble is met on many passes, so a text is added only when it differs from the
        // last one.
        if (text && (said.empty() || said.back() != text->text())) said.push_back(text->text());
        return !closingLines.empty();
    });
    EXPECT_THAT(closingLines, ElementsAre("演示结束了"));
    EXPECT_EQ(actor(20001)->hp(), 26000);
    // Its steps count as the second round, so the third round's dialogue, which has no steps, closes it.
    EXPECT_THAT(said, ElementsAre(tables().fightDialogueDataInfo().at(6).msg));

    const tables::OpeningBattle& record = battles().openingBattle();
    EXPECT_THAT(record.roundDialogue, ElementsAre(Pair(1, tables::RoundDialogue{}), Pair(2, tables::RoundDialogue{}),
                                                  Pair(3, tables::RoundDialogue{.beginDialogue = 6})));
    ASSERT_EQ(record.rounds.size(), 1u);
    EXPECT_EQ(record.rounds[0].steps.size(), 8u);
    EXPECT_EQ(record.record.two().location_size(), 3);
    EXPECT_THAT(record.result, ElementsAre("演示结束了"));

    // From now on the demonstration stands in the opening battle's place, at the speed it set.
    battles().playOpeningBattle([] {});
    frames();
    EXPECT_EQ(fight().state().defSpeed, 0.5f);
    EXPECT_EQ(fight().state().left.roleID, 100001);
}

} // namespace
} // namespace battle
