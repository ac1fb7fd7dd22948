#pragma once

#include "engine/EngineTest.h"
#include "engine/Input.h"
#include "gui/Gui.h"

namespace gui {

using engine::kBlue;
using engine::kGreen;
using engine::kRed;

/// The engine's fixture, with layouts from the asset folder and a finger to touch them with.
class GuiTest : public engine::EngineTest {
protected:
    engine::Input& input() { return engine.input(); }

    Ref<Root> open(std::string_view layout) {
        const std::string path = fmt::format("layout{}.json", ++layoutsOpened);
        folder.write(path, layout);
        return scene->add<Root>(path);
    }

    /// A plain picture of that many logical units.
    void paint(const std::string& path, int width, int height, Color color) const {
        writePicture(path, engine::Bitmap({2 * width, 2 * height}, color));
    }

    Color pixelAt(Vec2 point) {
        return engine.screenshot().at(static_cast<int>(point.x), static_cast<int>(engine::Engine::kHeight - point.y));
    }

    void tap(Vec2 point) {
        input().touchDown(point);
        input().touchUp(point);
    }

    /// Presses and moves in ten frames; the finger stays down.
    void drag(Vec2 from, Vec2 to) {
        input().touchDown(from);
        for (int step = 1; step <= 10; ++step) {
            engine.tick(engine::Engine::kFrameTime);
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
        play(0.2f);
        input().touchUp(to);
    }

    /// Collects the phases that a widget hears, successive moves as one.
    void record(const Ref<Widget>& widget) {
        widget->onTouch([this](Phase phase, const Sender&) {
            if (phase != Phase::Move || m_phases.empty() || m_phases.back() != phase) m_phases.push_back(phase);
        });
    }
    std::vector<Phase> takePhases() { return std::exchange(m_phases, {}); }

    int layoutsOpened = 0;

private:
    std::vector<Phase> m_phases;
};

} // namespace gui
