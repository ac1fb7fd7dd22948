#pragma once

#include <functional>
#include <vector>

#include "gui/CheckBox.h"

namespace widgets {

/// A pager's two blinking arrows and its row of dots. They go on working when a screen moves them into a layout of
/// its own, for as long as the pager lives. Pages count from 0 here.
class PageControls {
public:
    struct Arrows {
        /// From the page's edge to an arrow's middle, where its blinking starts.
        float gap = 20;
        /// How far it blinks outward from there.
        float sway = 10;
    };

    /// Gives `pager` its size and adds the controls around it. `turnTo` hears the page that the player asks for.
    PageControls(gui::Widget& pager, gui::Size size, Arrows arrows, std::function<void(int page)> turnTo);
    PageControls(const PageControls&) = delete;

    /// Rebuilds the dots.
    void setPageCount(int count);
    /// Ticks the page's dot and hides the arrows that lead nowhere.
    void show(int page);
    /// Restarts the blinking from where the arrows stand now.
    void showBtnEff();

    gui::Ref<gui::Widget> leftBtn() const { return m_left; }
    gui::Ref<gui::Widget> rightBtn() const { return m_right; }
    /// The dots are centred on it.
    gui::Ref<gui::Widget> checkBtnRoot() const { return m_dotRow; }
    const std::vector<gui::Ref<gui::CheckBox>>& checkBtnArr() const { return m_dots; }

private:
    gui::Ref<gui::Widget> addArrow(std::string_view style, int step);

    gui::Ref<gui::Widget> m_pager;
    Arrows m_arrows;
    std::function<void(int)> m_turnTo;
    gui::Ref<gui::Widget> m_left;
    gui::Ref<gui::Widget> m_right;
    gui::Ref<gui::Widget> m_dotRow;
    std::vector<gui::Ref<gui::CheckBox>> m_dots;
    int m_page = -1;
};

} // namespace widgets
