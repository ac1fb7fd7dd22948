#pragma once

#include <string>
#include <vector>

#include "gui/Root.h"

namespace gui {
class RowList;
} // namespace gui

namespace friends {

class Friends;

/// The friends panel beside the right edge: the friends, online ones first, and the ways to add more. It draws the
/// rows only when a friend list arrives, which it asks for as it opens, and makes only those in view: each is filled
/// from the friend list as it scrolls in.
class FriendsView : public gui::Root {
public:
    FriendsView(engine::Engine& engine, Friends& friends);

    void refreshFriendList();
    /// Switch the touch of the rows' buttons and heads. Hidden buttons, and give buttons already used, stay off.
    void setFriendBtnListEnable(bool enabled);
    void setFriendHeadBtnListEnable(bool enabled);

    /// A gift has gone: its give button shows it.
    void clickGiveFriendTiliCall();
    /// Stamina has come: its take marker goes.
    void clickGetFriendTiliCall();

    /// The rows made now, top down, each named after its friend.
    std::vector<gui::Ref<gui::Widget>> rows() const;
    /// The row of that friend, scrolled into view; empty when the list doesn't hold the name.
    gui::Ref<gui::Widget> revealRow(const std::string& name);

    static constexpr float kLineHeight = 115;
    static constexpr float kContentWidth = 330;

protected:
    void entered() override;
    void exited() override;

private:
    gui::Ref<gui::Widget> makeRow();
    void addTakeMarker(gui::Widget& row);
    void fillRow(gui::Widget& row, int index);

    Friends& m_friends;
    gui::Ref<gui::RowList> m_scroll;
    /// Whether the give and chat buttons, and the heads, take touches.
    bool m_buttonsOn = true;
    bool m_headsOn = true;
};

} // namespace friends
