#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/Popup.h"
#include "widgets/TabSet.h"

namespace widgets {

/// The game's standard modal window: a dimmed screen, a view in its middle and a close button on the view's corner;
/// if wanted also a column of tabs on the right and a second view that slides out on the left. Use it as it is or
/// derive from it. A view's layout brings its own frame and size: {"style": "dialog", "size": [600, 480], ...}.
///
///     const auto panel = scene->add<widgets::MyPanel>("newSource/newEmailView.json");
///     panel->setTextOf(kSender, mail.sender);
class MyPanel : public Popup {
public:
    static constexpr gui::Tag kSideStrip{1329};
    static constexpr gui::Tag kClose{1380};

    struct Tab {
        std::string view{};
        std::string popView{};
        /// A tab with a title gets a button.
        std::string title{};
        /// Fills the view, which is built anew at every focus.
        ViewHandler initFun{};
        /// Runs when the tab loses the focus and in `close`, but not when the panel is merely removed.
        ViewHandler hideFun{};
    };

    /// Without views: add them, then focus one. A width, where given, is that of every view, whatever its layout says.
    explicit MyPanel(engine::Engine& engine, float initPanelWidth = 0);
    /// With one view, which is focused.
    MyPanel(engine::Engine& engine, std::string view, float initPanelWidth = 0);

    /// Tabs are numbered from 1, in the order added.
    void addView(Tab tab);
    /// Shows the buttons of the listed tabs, or of all. A tab that is left out leaves its place empty.
    void setTabPosition(const std::vector<int>& openTabs = {});
    /// The focused tab and unknown numbers are ignored.
    void setFocusIndex(int number);
    int curFocusIndex() const { return m_tabs.focused(); }
    gui::Ref<gui::Widget> curView() const { return m_tabs.view(); }
    /// The frame takes the size of the view shown again, after its init step has resized it.
    void fitToView(gui::Widget& view);
    /// Makes a view framed as a "dialog" just tall enough for a page of this height, then fits the frame to it.
    void fitPageTo(gui::Widget& view, float pageHeight);

    /// What the close button does: the hide function, the close function, then the removal.
    void close();
    void setCloseFun(std::function<void()> closeFun) { m_closeFun = std::move(closeFun); }
    void removeCloseButton();
    /// Moves the close button to a point measured from the middle of the view.
    void setcloseBtnPos(gui::Vec2 point);

    /// Replaces the pop view by a hidden one.
    void addPopView(std::string_view layoutPath);
    /// Each cuts a running slide short. `done` runs when the view is out, or in.
    void showPopView(std::function<void()> done = {});
    void hidePopView(std::function<void()> done = {});
    gui::Ref<gui::Widget> popview() const { return m_popView; }
    bool ispop() const { return m_isPop; }

private:
    gui::Ref<gui::Widget> addTabButton(std::string_view layoutPath, gui::Tag label, const std::string& title);
    void setPopShare(float share);
    void slidePopView(bool out, float pause, std::function<void()> done);

    gui::Ref<gui::Widget> m_holder;
    gui::Ref<gui::Widget> m_strip;
    gui::Ref<gui::Widget> m_popLayer;
    gui::Ref<gui::Widget> m_popView;
    TabSet m_tabs;
    std::vector<std::string> m_popLayouts;
    std::function<void()> m_closeFun;
    float m_width;
    bool m_isPop = false;
};

} // namespace widgets
