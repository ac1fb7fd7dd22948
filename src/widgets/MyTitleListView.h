#pragma once

#include <functional>
#include <string>

#include "gui/ListView.h"
#include "widgets/Popup.h"

namespace widgets {

/// A modal window of a title, a list and a silent close button. The list is 48 narrower than the window.
class MyTitleListView : public Popup {
public:
    /// It is at least 400 x 200. `closeFun` runs whenever the window leaves the scene, for whatever reason.
    MyTitleListView(engine::Engine& engine, std::string title, gui::Size size, std::function<void()> closeFun = {});

    /// At least 400 x 500.
    void setMySize(gui::Size size);

    gui::Ref<gui::Widget> bg() const { return m_window; }
    gui::Ref<gui::ListView> scl() const { return m_list; }

private:
    void resizeWindow(gui::Size size, gui::Size least);

    gui::Ref<gui::Widget> m_window;
    gui::Ref<gui::ListView> m_list;
};

} // namespace widgets
