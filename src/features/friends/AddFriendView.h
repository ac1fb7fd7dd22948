#pragma once

#include "widgets/Popup.h"

namespace friends {

class Friends;

/// The name of a friend to add, typed beside the friends panel. It stays open until the friend list answers.
class AddFriendView : public widgets::Popup {
public:
    AddFriendView(engine::Engine& engine, Friends& friends);
};

} // namespace friends
