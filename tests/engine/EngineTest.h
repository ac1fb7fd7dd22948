/*
 * Runs engine tests against a temporary asset folder and a live engine that the test moves forward
 * by hand. Callbacks write events into a journal, while drawing is checked by taking a screenshot
 * and reading its pixels. The matchers allow for rounding in positions and colours.
 */
#pragma once

#include "base/Log.h"
#include "base/SearchPath.h"
#include "engine/Engine.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

MATCHER_P(IsAt, expected, "") {
    return (arg - expected).length() < 0.01f;
}

// Allows a difference of 3 in red, green and blue alike, and ignores alpha.
MATCHER_P(LooksLike, expected, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 3;
}

inline constexpr Color kRed = Color::rgb(0xFF0000);
inline constexpr Color kGreen = Color::rgb(0x00FF00);
inline constexpr Color kBlue = Color::rgb(0x0000FF);

/// An engine over an empty asset folder, running an empty scene. A logged error fails the test unless it takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        engine.replaceScene(scene);
        // A scene takes over on the next tick, so a tick of no length makes it current before the
        // test body runs.
        engine.tick(0);
    }
    ~EngineTest() override { EXPECT_THAT(m_errors, testing::IsEmpty()); }

    // Plays whole frames, their count rounded to the nearest.
    void play(float seconds) {
        for (auto frames = std::lround(seconds / Engine::kFrameTime); frames > 0; --frames) {
            engine.tick(Engine::kFrameTime);
        }
    }

    /// A callback that writes `event` into the journal.
    std::function<void()> note(std::string event) {
        return [this, event] { journal.push_back(event); };
    }
    std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }

    void writePicture(const std::string& path, const Bitmap& bitmap) const { bitmap.savePng(folder.path() / path); }
    /// Upright stripes of 10 x 20 units.
    void writeStripes(const std::string& path, const std::vector<Color>& colors) const {
        // Twenty pixels to a stripe: two colours make a bitmap 40 wide, where x 0 to 19 takes the
        // first and 20 to 39 the second.
        Bitmap bitmap({20 * static_cast<int>(colors.size()), 40});
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y) = colors[x / 20];
        }
        writePicture(path, bitmap);
    }

    void shoot() { shot = engine.screenshot(); }
    /// Of the last shot, from its lower left.
    Color pixel(int x, int y) const { return shot.at(x, shot.height() - 1 - y); }

    /// The box around the pixels of the last shot that have exactly this colour.
    Rect extentOf(Color color) const {
        // Starts far beyond the picture so that the first match lowers it. The far edge is
        // exclusive: a lone pixel at (5, 5) gives {5, 5, 1, 1}.
        Vec2 low{1e6f, 1e6f};
        Vec2 high;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (pixel(x, y) != color) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

private:
    // Declared before the log and the engine, hence destroyed after them, because the log's
    // callback writes here.
    std::vector<std::string> m_errors;

protected:
    std::vector<std::string> journal;
    support::TemporaryFolder folder;
    base::SearchPath searchPath{{folder.path()}};
    base::Log log{[this](base::Log::Level level, std::string_view line) {
        if (level == base::Log::Level::Error) m_errors.emplace_back(line);
    }};
    Engine engine{searchPath, log};
    Ref<Scene> scene = engine.make<Scene>();
    Bitmap shot;
};

} // namespace engine
