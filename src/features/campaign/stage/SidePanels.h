#pragma once

#include <array>

#include "features/campaign/Progress.h"
#include "gui/Widget.h"

/// The parts of the stage screen beside its card. Each works on widgets of the screen's layout.
namespace campaign {

/// The pull-down list of what the stage can drop. It starts closed.
class DropPanel {
public:
    DropPanel(gui::Widget& screen, const Progress& progress);
    DropPanel(const DropPanel&) = delete;

    void setOpen(bool open);
    void setTouchable(bool touchable) { m_tab->setTouchable(touchable); }

private:
    gui::Ref<gui::Widget> m_tab;
    float m_closedY;
    float m_height = 0;
    bool m_isOpen = false;
};

/// The stage's stars and the button to the next stage. On the furthest stage it starts slid away.
class StarBoard {
public:
    StarBoard(gui::Widget& screen, const Progress& progress);
    StarBoard(const StarBoard&) = delete;

    void refresh();

private:
    void slide(bool away, float seconds);

    const Progress& m_progress;
    gui::Ref<gui::Widget> m_board;
    bool m_isStarBoardHide = false;
};

/// Five points that move one place to the left with each step; the middle one is where the player stands.
class ProgressStrip {
public:
    ProgressStrip(gui::Widget& screen, const Progress& progress);

    void shift();
    void showLight(bool shown);

private:
    static constexpr int kPoints = 5;

    /// From left to right.
    std::array<gui::Ref<gui::Widget>, kPoints> m_points;
    std::array<gui::Vec2, kPoints> m_places;
};

/// The looping effects of the stage's scenery.
void showCurPointEff(gui::Widget& holder, const tables::Backdrop& backdrop);

} // namespace campaign
