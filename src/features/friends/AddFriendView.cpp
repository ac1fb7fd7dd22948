#include "features/friends/AddFriendView.h"

#include "core/BackKey.h"
#include "features/friends/AddFriendTags.h"
#include "features/friends/Friends.h"
#include "gui/Gui.h"

namespace friends {

using namespace add::tag;

AddFriendView::AddFriendView(engine::Engine& engine, Friends& friends) : Popup(engine, "newSource/addFriend.json") {
    const auto field = get<gui::CursorTextField>(kNameField);
    // The box and the field in it click as every tap of the panel does.
    get(kNameHolder)->onClick([field] { field->openIME(); });
    field->onClick([] {});
    get(kCancel)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kCancel)});
    get(kConfirm)->onClick([&friends, field] { friends.confirmAdd(std::string(field->text())); });
}

} // namespace friends
