/*
 * Races the engine's sprites against a plain loop that fills SDL vertices, and a large swarm of
 * sprites against a small one. BareSwarm and SpriteSwarm take their movers from swarmOf, which
 * always starts from the same seed, so both sides do the same motion. race times two callbacks by
 * turns and returns a median for each. measureSprites reports the first median relative to the
 * second, which depends less on the machine than a time would.
 */
#include <cmath>
#include <numbers>

#include "BareWindow.h"
#include "Benchmarks.h"
#include "Process.h"
#include "Samples.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/SearchPath.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace bench {
namespace {

using engine::Engine;
using engine::Vec2;

constexpr int kSwarm = 10'000;
constexpr int kPicturePixels = 32;
// In the engine's units, so that the bare quads are as large as the sprites.
constexpr float kHalfSide = kPicturePixels / engine::Texture::kPixelsPerUnit / 2;

engine::Bitmap picture() {
    return engine::Bitmap({kPicturePixels, kPicturePixels}, {120, 90, 30, 160});
}

/// Both sides move the same swarm, and it stays on the screen.
struct Mover {
    Vec2 position;
    Vec2 velocity;
    float degrees = 0;

    void advance() {
        position = position + velocity * Engine::kFrameTime;
        // A mover may overshoot the edge by one step. The step is of fixed length, so after the
        // flip the next frame takes it back by the same amount.
        if (position.x < 0 || position.x > Engine::kMaxWidth) velocity.x = -velocity.x;
        if (position.y < 0 || position.y > Engine::kHeight) velocity.y = -velocity.y;
        // Turns by two degrees and wraps: 359 becomes 361, and 361 becomes 3. The angle stays
        // below 362, so it keeps its float precision however long the race lasts.
        degrees = degrees < 360 ? degrees + 2 : degrees - 358;
    }
};

std::vector<Mover> swarmOf(int count) {
    base::Random random(1);
    const auto within = [&](double low, double high) { return static_cast<float>(random.uniform(low, high)); };
    std::vector<Mover> swarm(count);
    for (Mover& mover : swarm) {
        // Braces evaluate from left to right, so the random numbers are drawn in the same order
        // with every compiler.
        mover = {{within(0, Engine::kMaxWidth), within(0, Engine::kHeight)},
                 {within(-99, 99), within(-99, 99)},
                 within(0, 360)};
    }
    return swarm;
}

class BareSwarm {
public:
    explicit BareSwarm(int count) : m_movers(swarmOf(count)), m_vertices(4 * m_movers.size()) {}

    // The span looks into m_vertices, which the next call overwrites. The vector got its full size
    // in the constructor, so no frame allocates here.
    std::span<const SDL_Vertex> advance() {
        auto vertex = m_vertices.begin();
        for (Mover& mover : m_movers) {
            mover.advance();
            const float radians = mover.degrees * (std::numbers::pi_v<float> / 180);
            const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * kHalfSide;
            const auto put = [&](float u, float v) {
                // Maps u and v from 0..1 to -1..1 along the turned side and its perpendicular. At
                // zero degrees put(0, 0) gives an offset of (-kHalfSide, -kHalfSide), the top left
                // corner, as y runs downwards here. That is also why the mover's y is subtracted
                // from the height.
                const Vec2 offset = across * (2 * u - 1) + Vec2{-across.y, across.x} * (2 * v - 1);
                *vertex++ = {{mover.position.x + offset.x, Engine::kHeight - mover.position.y + offset.y},
                             {255, 255, 255, 255},
                             {u, v}};
            };
            // The corners go round the quad, four to a mover.
            put(0, 0), put(1, 0), put(1, 1), put(0, 1);
        }
        return m_vertices;
    }

private:
    // Must stay before m_vertices, whose size is computed from it.
    std::vector<Mover> m_movers;
    std::vector<SDL_Vertex> m_vertices;
};

class SpriteSwarm {
public:
    explicit SpriteSwarm(int count) : m_movers(swarmOf(count)) {
        const auto scene = m_engine.make<engine::Scene>();
        const auto texture = m_engine.textures().generate("sprite", picture().size(), picture);
        while (count-- > 0) m_sprites.push_back(scene->add<engine::Sprite>(texture));
        m_engine.replaceScene(scene);
    }

    Engine& advance() {
        // Movers and sprites are walked in step; the constructor made equally many of both.
        for (auto sprite = m_sprites.begin(); Mover & mover : m_movers) {
            mover.advance();
            engine::Sprite& moved = **sprite++;
            moved.setPosition(mover.position);
            moved.setRotation(mover.degrees);
        }
        m_engine.tick(Engine::kFrameTime);
        return m_engine;
    }

private:
    // The log and the search path come before the engine, which is given both, and so outlive it.
    // The sprites come after it and are released first.
    base::Log m_log;
    base::SearchPath m_noFiles;
    Engine m_engine{m_noFiles, m_log};
    std::vector<Mover> m_movers;
    std::vector<engine::Ref<engine::Sprite>> m_sprites;
};

struct Medians {
    double first = 0;
    double second = 0;
};

/// The two take turns, so that whatever else the machine does slows both alike. Each turn is several frames long,
/// since a game's frame does not find the processor's caches filled by another's.
Medians race(int turns, const std::function<void()>& first, const std::function<void()>& second) {
    // Ten turns thus give 100 samples for each side.
    constexpr int kFramesPerTurn = 10;
    Samples firsts;
    Samples seconds;
    while (turns-- > 0) {
        for (int frame = 0; frame < kFramesPerTurn; ++frame) firsts.add(millisecondsOf(first));
        for (int frame = 0; frame < kFramesPerTurn; ++frame) seconds.add(millisecondsOf(second));
    }
    return {firsts.median(), seconds.median()};
}

Medians wholeFrames() {
    BareWindow window;
    window.setPicture(picture());
    BareSwarm bare(kSwarm);
    SpriteSwarm sprites(kSwarm);
    sprites.advance().openWindow("", BareWindow::kSize);
    return race(
        10, [&] { sprites.advance().screenshot(); }, [&] { window.screenshot(bare.advance()); });
}

Medians framesWithoutRasterising() {
    // No window is opened: the engine's building of a frame is set against filling the vertices
    // alone.
    BareSwarm bare(kSwarm);
    SpriteSwarm sprites(kSwarm);
    return race(
        50, [&] { sprites.advance().buildFrame(); }, [&] { bare.advance(); });
}

Medians largeAndSmallSwarm() {
    SpriteSwarm large(10 * kSwarm);
    SpriteSwarm small(kSwarm);
    return race(
        20, [&] { large.advance().buildFrame(); }, [&] { small.advance().buildFrame(); });
}

} // namespace

void measureSprites(Report& report) {
    const auto [whole, bareWhole] = inFreshProcess(wholeFrames);
    report.addRatio("10,000 sprites: a frame against a bare SDL loop", whole, bareWhole, 1.1);
    const auto [built, bareBuilt] = inFreshProcess(framesWithoutRasterising);
    report.addRatio("the same without rasterising", built, bareBuilt, 5);
    const auto [large, small] = inFreshProcess(largeAndSmallSwarm);
    // The large swarm's time is divided by ten to compare equal numbers of sprites: 30 ms for
    // 100,000 counts as 3 ms, which against 2 ms gives a ratio of 1.5.
    report.addRatio("10,000 sprites among 100,000, against 10,000 alone", large / 10, small, 2);
}

} // namespace bench
