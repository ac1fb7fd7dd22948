#pragma once

#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/SearchPath.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "gui/Gui.h"
#include "support/TemporaryFolder.h"

namespace gui {

/// A running scene over an asset folder that the test fills. Logged errors fail the test unless it takes them.
class GuiTest : public testing::Test {
protected:
    GuiTest() {
        m_engine.replaceScene(m_engine.make<engine::Scene>());
        m_engine.tick(0);
    }
    ~GuiTest() override { EXPECT_THAT(m_errors, testing::IsEmpty()); }

    Ref<engine::Scene> scene() const { return m_engine.runningScene(); }
    engine::Input& input() { return m_engine.input(); }
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }

    Ref<Root> open(std::string_view layout) {
        const std::string path = fmt::format("layout{}.json", ++m_layoutCount);
        m_assets.write(path, layout);
        return scene()->add<Root>(path);
    }

    /// A plain picture of that many logical units.
    void paint(const std::string& path, int width, int height, Color color) const {
        engine::Bitmap({2 * width, 2 * height}, color).savePng(m_assets.path() / path);
    }

    Color pixelAt(Vec2 point) {
        return m_engine.screenshot().at(static_cast<int>(point.x), static_cast<int>(engine::Engine::kHeight - point.y));
    }

    void wait(float seconds) {
        for (float left = seconds; left > 0; left -= engine::Engine::kFrameTime)
            m_engine.tick(engine::Engine::kFrameTime);
    }

    void tap(Vec2 point) {
        input().touchDown(point);
        input().touchUp(point);
    }

    /// Presses and moves in ten frames; the finger stays down.
    void drag(Vec2 from, Vec2 to) {
        input().touchDown(from);
        for (int step = 1; step <= 10; ++step) {
            m_engine.tick(engine::Engine::kFrameTime);
            input().touchMove(engine::mix(from, to, step / 10.f));
        }
    }

    void fling(Vec2 from, Vec2 to) {
        drag(from, to);
        input().touchUp(to);
    }

    /// A drag that pauses before it lets go.
    void dragAndDrop(Vec2 from, Vec2 to) {
        drag(from, to);
        wait(0.2f);
        input().touchUp(to);
    }

    /// Collects the phases that a widget hears in `m_phases`, successive moves as one.
    void record(const Ref<Widget>& widget) {
        widget->onTouch([this](Phase phase, const Sender&) {
            if (phase != Phase::Move || m_phases.empty() || m_phases.back() != phase) m_phases.push_back(phase);
        });
    }
    std::vector<Phase> takePhases() { return std::exchange(m_phases, {}); }

    support::TemporaryFolder m_assets;
    base::SearchPath m_searchPath{{m_assets.path()}};
    std::vector<std::string> m_errors;
    base::Log m_log{[this](base::Log::Level level, std::string_view line) {
        if (level == base::Log::Level::Error) m_errors.emplace_back(line);
    }};
    engine::Engine m_engine{m_searchPath, m_log};
    std::vector<Phase> m_phases;
    int m_layoutCount = 0;
};

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr Color kBlue = Color::rgb(0x0000ff);

} // namespace gui
