/*
 * Loads a small puppet from a file written on the spot and checks how its movements run, report
 * and draw. Time passes through ticks, and the puppet's handlers write events and movement ends to
 * the journal, whose order is then compared. Poses are checked through pixels of the drawn frame.
 * The remaining tests cover what handlers may do during a report, how long the cache keeps a file,
 * and what replaces a file that cannot be used.
 */
#include "engine/armature/Armature.h"

#include "EngineTest.h"
#include "engine/Layer.h"
#include "engine/TextureCache.h"
#include "engine/armature/ArmatureCache.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kPuppet = "puppet.json";
// Positions in the "movements" list of the file below; reordering that list means changing these
// too.
constexpr int kWait = 0, kAct = 1, kFade = 2;

/// A red body of 10 x 20 on the origin; a green arm, listed first but drawn over it, stands on its upper half.
constexpr auto kPuppetFile = R"({
  "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "y": 5}],
  "parts": [{"bone": "arm", "picture": "green.png", "pivot": [0.5, 0], "order": 1},
            {"bone": "body", "picture": "red.png", "blend": "solid"}],
  "movements": [
    {"name": "wait", "length": 1, "loop": true, "events": [[0.5, "breath"]]},
    {"name": "act", "length": 1, "events": [[1, "last"], [0, "first"], [0.5, "middle"]],
     "tracks": {"body": {"x": [[0, 0], [1, 100, "in"]]}, "arm": {"rotation": [[0, 0], [1, 90, "step"]]}}},
    {"name": "fade", "length": 1, "tracks": {"body": {"opacity": [[0, 1], [1, 0]]},
                                             "arm": {"tint": [[0, "#ffffff"], [0.5, "#000000"]]}}}]})";

class ArmatureTest : public EngineTest {
protected:
    ArmatureTest() {
        writeStripes("red.png", {kRed});
        writeStripes("green.png", {kGreen});
        folder.write(kPuppet, kPuppetFile);
    }

    // Both handlers write to the test's journal, so a test that sets its own handler replaces only
    // that one.
    Ref<Armature> addPuppet(std::string_view path = kPuppet) {
        const auto puppet = scene->add<Armature>(path);
        puppet->setPosition(100, 100);
        puppet->onFrameEvent([this](std::string_view event) { journal.emplace_back(event); });
        puppet->onMovementEnd([this](Armature::End end, std::string_view name) {
            journal.push_back(fmt::format("{} {}", name, end == Armature::End::Complete ? "done" : "looped"));
        });
        return puppet;
    }
};

TEST_F(ArmatureTest, EveryEventFiresOnceAndInOrderAtAnySpeedEvenWhenHidden) {
    const auto puppet = addPuppet();
    // A hidden puppet is not drawn, yet its time and its events must go on.
    puppet->setVisible(false);
    // At 0.7 the movement takes about 1.4 s, within the 3 s played; at 500 it takes 2 ms, so all
    // its events are due at once.
    for (const float speed : {0.7f, 1.f, 500.f}) {
        puppet->setSpeed(speed);
        puppet->play(kAct);
        // The event at time 0 waits for the first tick and does not fire from inside play().
        EXPECT_THAT(journal, IsEmpty());
        play(3);
        // The file lists "last" first, so the order must come from the times. An event on the very
        // end still comes before the report of the end.
        EXPECT_THAT(takeJournal(), ElementsAre("first", "middle", "last", "act done")) << speed;
        EXPECT_FALSE(puppet->isPlaying());
    }
}

TEST_F(ArmatureTest, OneLongFrameReportsEveryPassOfALoop) {
    addPuppet()->play(kWait);
    // Breaths fall at 0.5 and 1.5 s, loop ends at 1 and 2 s. That leaves 0.4 s of the third pass,
    // so the next 0.2 s crosses 0.5 again.
    engine.tick(2.4f);
    EXPECT_THAT(takeJournal(), ElementsAre("breath", "wait looped", "breath", "wait looped"));
    engine.tick(0.2f);
    EXPECT_THAT(takeJournal(), ElementsAre("breath"));
}

TEST_F(ArmatureTest, SpeedLengthAndTimeScaleMultiply) {
    const auto puppet = addPuppet();
    puppet->setSpeed(2);
    engine.scheduler().setTimeScale(0.25f);
    // The movement is stretched to 3 s and runs at 2 x 0.25 = half speed, so it takes 6 s: nothing
    // after 5.9 s, done after 6.1 s.
    puppet->play(kFade, 3);
    play(5.9f);
    EXPECT_THAT(journal, IsEmpty());
    play(0.2f);
    EXPECT_THAT(journal, ElementsAre("fade done"));
}

TEST_F(ArmatureTest, AHandlerThatPlaysStopsOrRemovesCutsOffTheRest) {
    const std::function<void(Armature&)> reactions[] = {
        [](Armature& puppet) { puppet.play(kWait); },
        [](Armature& puppet) { puppet.stop(); },
        [](Armature& puppet) { puppet.removeFromParent(); },
    };
    for (const auto& react : reactions) {
        auto puppet = addPuppet();
        puppet->onFrameEvent([&](std::string_view event) {
            // The handler replaces itself and then goes on using its captures, so the function
            // under way must outlive its replacement. The new handler would note any event that
            // still got through.
            puppet->onFrameEvent([this](std::string_view later) { journal.emplace_back(later); });
            journal.emplace_back(event);
            react(*puppet);
        });
        puppet->play(kAct);
        // All three events of the movement fall into this frame, but the reaction to the first
        // cuts off the rest. After play(kWait) the leftover time must not run the new movement
        // either, or "breath" would appear.
        engine.tick(10);
        engine.tick(0.1f);
        EXPECT_THAT(takeJournal(), ElementsAre("first"));
        // The third reaction has already taken the puppet out, so this call must also cope with
        // that.
        puppet.remove();
    }
}

TEST_F(ArmatureTest, TheEndHandlerCanChainMovementsAfterAFailingFrameHandler) {
    const auto puppet = addPuppet();
    // A throwing handler is recorded as an error and does not escape from the tick; the movement
    // still reaches its end.
    puppet->onFrameEvent([](std::string_view) { throw base::Failure("clumsy"); });
    // Starts a movement while the old one is still reporting its end. The old one must not mark
    // the puppet as stopped afterwards.
    puppet->onMovementEnd([&](auto...) { puppet->play(kWait); });
    puppet->play(kAct);
    engine.tick(5);
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("clumsy")));
    EXPECT_EQ(puppet->movementName(), "wait");
    EXPECT_TRUE(puppet->isPlaying());
}

TEST_F(ArmatureTest, PartsFollowTheirBonesAlongEasedKeysAndHoldTheLastPose) {
    const auto puppet = addPuppet();
    // The body reaches from -10 to 10, and the arm stands on y 5 and is 20 high, up to 25.
    // Together that makes 35.
    EXPECT_EQ(puppet->size(), (Size{10, 35}));
    puppet->play(kAct);
    // The "in" ease squares the time: 100 x 0.25 moves the body to x 125. The arm's "step" key
    // keeps its rotation at 0 until the end.
    engine.tick(0.5f);
    shoot();
    EXPECT_THAT(pixel(125, 100), LooksLike(kRed));
    EXPECT_THAT(pixel(125, 107), LooksLike(kGreen));

    engine.tick(9);
    // Half of the width of 10 moves to the other side of the position, which shifts everything 5
    // to the right. Without that, the body would end at 205 and the arm at 220, and both pixels
    // below would miss.
    puppet->setAnchor({0, 0.5f});
    shoot();
    EXPECT_THAT(pixel(208, 94), LooksLike(kRed));
    EXPECT_THAT(pixel(222, 105), LooksLike(kGreen));
    EXPECT_EQ(engine.stats().drawCalls, 1);
}

TEST_F(ArmatureTest, OpacityIsInheritedAndSolidPartsResistAnAdditiveNode) {
    scene->add<Layer>(kBlue);
    const auto puppet = addPuppet();
    puppet->setBlend(Blend::Additive);
    shoot();
    // The body's own "solid" blend wins over the node's, so no blue mixes in. The arm has none and
    // adds its green to the blue.
    EXPECT_THAT(pixel(100, 98), LooksLike(kRed));
    EXPECT_THAT(pixel(100, 120), LooksLike(Color::rgb(0x00FFFF)));

    puppet->setBlend(Blend::Normal);
    // Halfway, the arm's tint has reached black, and the body's opacity of one half passes on to
    // it. Black at half over blue leaves 0x80 of blue.
    puppet->showFrame(kFade, 0.5f);
    shoot();
    EXPECT_THAT(pixel(100, 120), LooksLike(Color::rgb(0x000080)));
}

TEST_F(ArmatureTest, EveryEaseRunsFromKeyToKey) {
    for (std::size_t ease = 0; ease < std::size(Track::kEaseNames); ++ease) {
        // The ease belongs to the key it leads to, so the second key decides how 10 becomes 20.
        const Track track{{{1, 10, {}}, {2, 20, static_cast<Track::Ease>(ease)}}};
        SCOPED_TRACE(Track::kEaseNames[ease]);
        // Before the first key its value holds, and the -1 passed in is not used.
        EXPECT_EQ(track.at(0, -1), 10);
        EXPECT_NEAR(track.at(1.0001f, -1), 10, 0.05);
        EXPECT_NEAR(track.at(1.9999f, -1), track.keys[1].ease == Track::Ease::Step ? 10 : 20, 0.05);
        EXPECT_EQ(track.at(2, -1), 20);
    }
}

TEST_F(ArmatureTest, ACloneGoesOnPlayingWithoutTheHandlers) {
    auto puppet = addPuppet();
    puppet->play(kAct);
    const auto twin = puppet->clone().as<Armature>();
    scene->addChild(twin);
    // With the original gone, an entry in the journal could only come from the clone.
    puppet.remove();
    engine.tick(0.9f);
    EXPECT_TRUE(twin->isPlaying());
    engine.tick(0.2f);
    EXPECT_FALSE(twin->isPlaying());
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ArmatureTest, PurgingAndUnloadingSpareWhatIsInUse) {
    auto& cache = engine.service<ArmatureCache>();
    auto puppet = addPuppet();
    // The puppet still uses the file, so neither the unload nor the purge may drop it.
    cache.unload(kPuppet);
    engine.purge();
    EXPECT_TRUE(cache.contains(kPuppet));

    puppet.remove();
    engine.tick(0);
    engine.purge();
    EXPECT_FALSE(cache.contains(kPuppet));
    EXPECT_FALSE(engine.textures().contains("red.png"));

    cache.load(kPuppet);
    // Without a puppet using it, the file goes at once and needs no purge.
    cache.unload(kPuppet);
    EXPECT_FALSE(cache.contains(kPuppet));
}

TEST_F(ArmatureTest, ABadFileIsReportedOnceAndItsPlaceholderStillCompletes) {
    folder.write("cut.json", R"({"bones": [)");
    folder.write("orphan.json", R"({"bones": [{"name": "a", "parent": "a"}], "parts": [], "movements": []})");
    // A loop of length 0 would never use up any time, so it is refused like broken text or a bone
    // that is its own parent.
    folder.write("spin.json", R"({"bones": [], "parts": [], "movements": [{"name": "m", "length": 0, "loop": true}]})");
    for (const auto path : {"absent.json", "cut.json", "orphan.json", "spin.json"}) {
        // Two puppets are made from each path, yet one error is expected. Only the second is
        // played, and its movement has no name, which leaves " done".
        EXPECT_TRUE(addPuppet(path)->isPlaceholder());
        addPuppet(path)->play();
        engine.tick(0.01f);
        EXPECT_THAT(takeJournal(), ElementsAre(" done"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
    }
    addPuppet()->play(7);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(kPuppet), HasSubstr("movement 7"))));
}

} // namespace
} // namespace engine
