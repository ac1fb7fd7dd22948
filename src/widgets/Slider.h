#pragma once

#include "gui/Widget.h"

namespace widgets {

/// A panel that comes in from one edge of the screen and goes out there again, each in two steps of `kStep` with a
/// small overshoot. Its place at construction is its rest.
struct Slider {
    static constexpr float kStep = 0.25f;
    static constexpr float kOvershoot = 10;
    static constexpr gui::Vec2 kLeft{-1, 0};
    static constexpr gui::Vec2 kRight{1, 0};
    static constexpr gui::Vec2 kDown{0, -1};

    Slider(gui::Widget& screen, gui::Tag tag, gui::Vec2 outward);
    gui::Vec2 outOfSight() const;
    void hide() const { panel->setPosition(outOfSight()); }
    void slideIn() const;
    /// Runs on `further` beyond the edge first, then straight to its rest: it shows only in the second step.
    void slideInFromBeyond(float further) const;
    /// Backs `lead` towards the rest side first.
    void slideOut(float lead = kOvershoot) const;

    gui::Ref<gui::Widget> panel;
    gui::Vec2 rest;
    gui::Vec2 outward;
};

/// A ribbon that swells, narrows and fades with its label, and the way back; each takes `kFoldTime`.
constexpr float kFoldTime = 2 * Slider::kStep + 0.2f;
void fold(gui::Widget& ribbon, gui::Widget& label);
void unfold(gui::Widget& ribbon, gui::Widget& label);

/// Runs the action on the widget in place of what it was running.
void play(gui::Widget& widget, const engine::Action& action);

} // namespace widgets
