/*
 * Writes small emitter files, plays them, and checks the number of live particles, where they are
 * drawn and how bad files are reported. Counts are read from the node, and motion and colour from
 * a screenshot.
 */
#include "engine/particles/Particles.h"

#include "EngineTest.h"
#include "engine/Layer.h"

namespace engine {
namespace {

class ParticlesTest : public EngineTest {
protected:
    ParticlesTest() { writeStripes("red.png", {kRed, kRed}); }

    Ref<Particles> addEmitter(std::string_view fields) {
        // A fresh number for each call keeps one emitter from overwriting another's file.
        const std::string path = fmt::format("emitter{}.json", ++m_files);
        // Doubled braces come out as single ones, and the caller's fields follow the picture
        // inside the one emitter.
        folder.write(path, fmt::format(R"({{"emitters": [{{"picture": "red.png", {}}}]}})", fields));
        const auto particles = scene->add<Particles>(path);
        particles->setPosition(100, 100);
        return particles;
    }

private:
    int m_files = 0;
};

TEST_F(ParticlesTest, ThePopulationFollowsRateAndLifeWhateverTheFrameTime) {
    const auto steady = addEmitter(R"("rate": 20, "life": 2)");
    const auto warm = addEmitter(R"("rate": 20, "life": 2, "warm": true)");
    const auto brief = addEmitter(R"("rate": 20, "life": 2, "duration": 0.25, "burst": 7)");
    play(0.5f);
    // After half a second steady has 20 * 0.5 = 10. Warm starts with a full life's worth, 20 * 2 =
    // 40, and brief has its burst of 7 plus 20 * 0.25 = 5.
    EXPECT_NEAR(steady->count(), 10, 1);
    EXPECT_NEAR(warm->count(), 40, 1);
    EXPECT_EQ(brief->count(), 12u);
    engine.tick(130);
    EXPECT_NEAR(steady->count(), 40, 1);
    EXPECT_EQ(brief->count(), 0u);
}

TEST_F(ParticlesTest, AParticleFliesFallsAndFadesInTheNodesScaleAndBlend) {
    scene->add<Layer>(kBlue);
    const auto particles = addEmitter(
        R"("burst": 1, "life": 2, "direction": 90, "speed": 50, "gravity": [0, -40], "size": 4, "opacity": [1, 0])");
    particles->setScale(2);
    particles->setBlend(Blend::Additive);
    engine.tick(0);
    engine.tick(1);
    shoot();
    // Direction 90 points right. After one second the particle is at (50, -20) from the node,
    // doubled to (100, -40), so its centre is at (200, 60). It is 8 units wide, which takes in x
    // 202 but not 206. At half its life, half of red is added to blue.
    EXPECT_THAT(pixel(202, 60), LooksLike(Color::rgb(0x8000FF)));
    EXPECT_THAT(pixel(206, 60), LooksLike(kBlue));
}

TEST_F(ParticlesTest, FreeParticlesStayBehindAndOthersFollowTheirCarrier) {
    const auto following = addEmitter(R"("burst": 1)");
    const auto free = addEmitter(R"("burst": 1, "free": true, "y": 50)");
    engine.tick(0.1f);
    // Both particles were born at x 100, before the nodes move.
    following->setX(300);
    free->setX(300);
    engine.tick(0.1f);
    shoot();
    EXPECT_THAT(pixel(300, 100), LooksLike(kRed));
    EXPECT_THAT(pixel(100, 150), LooksLike(kRed));
    EXPECT_THAT(pixel(300, 150), LooksLike(kBlack));
}

TEST_F(ParticlesTest, AMalformedFileIsReportedAndShowsNothing) {
    for (const auto fields : {R"("rate": 1e9)", R"("burst": 1, "life": 0)", R"("tint": ["red"])", R"("scale": [])"}) {
        const auto particles = addEmitter(fields);
        play(0.1f);
        EXPECT_EQ(particles->count(), 0u);
        // One report for the file, however many frames were played. Taking it leaves the list
        // empty for the next round.
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(particles->path()))) << fields;
    }
}

} // namespace
} // namespace engine
