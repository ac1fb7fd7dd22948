#pragma once

#include <vector>

#include "gui/Root.h"

namespace gui {
class ScrollView;
}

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

    /// The rows, top down.
    const std::vector<gui::Ref<gui::Widget>>& rows() const { return m_rows; }

    static constexpr float kLineHeight = 115;
    static constexpr float kContentWidth = 330;

protected:
    void entered() override;
    void exited() override;

private:
    Friends& m_friends;
    gui::Ref<gui::ScrollView> m_scroll;
    std::vector<gui::Ref<gui::Widget>> m_rows;
    std::vector<gui::Ref<gui::Widget>> m_friendListBtn;
    std::vector<gui::Ref<gui::Widget>> m_friendHeadBtnList;
};

} // namespace friends
