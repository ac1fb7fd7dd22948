#pragma once

#include <string>
#include <vector>

#include "gui/Root.h"

namespace gui {
class Button;
class Image;
class ScrollView;
} // namespace gui

namespace friends {

class Friends;

/// The friends panel beside the right edge: the friends, online ones first, and the ways to add more. It draws the
/// rows only when a friend list arrives, which it asks for as it opens.
class FriendsView : public gui::Root {
public:
    FriendsView(engine::Engine& engine, Friends& friends);

    void refreshFriendList();
    /// Switch the touch of the rows' buttons and heads. Hidden buttons, and give buttons already used, stay off.
    void setFriendBtnListEnable(bool enabled);
    void setFriendHeadBtnListEnable(bool enabled);

    /// The gift to the friend of the last tapped give button has gone: that button shows it.
    void clickGiveFriendTiliCall();
    /// The stamina of the last tapped take marker has come: the marker goes.
    void clickGetFriendTiliCall();

    /// The rows, top down.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }

    static constexpr float kLineHeight = 115;
    static constexpr float kContentWidth = 330;

protected:
    void entered() override;
    void exited() override;

private:
    void addTakeMarker(gui::Widget& row, const std::string& name);
    void showGiven(const gui::Ref<gui::Button>& give);

    Friends& m_friends;
    gui::Ref<gui::ScrollView> m_scroll;
    std::vector<gui::Ref<gui::Widget>> m_rows;
    std::vector<gui::Ref<gui::Widget>> m_friendListBtn;
    std::vector<gui::Ref<gui::Widget>> m_friendHeadBtnList;
    std::vector<gui::Ref<gui::Widget>> m_given;
    gui::Ref<gui::Button> m_giveTiliBtn;
    gui::Ref<gui::Image> m_getTiliBtn;
};

} // namespace friends
