/*
 * Draws the shared friend list as scrolling rows and passes each tap on to Friends. Entering the
 * panel asks for the list, and refreshFriendList then counts, sorts and shows it. Rows are made
 * once with their handlers and filled from the list by index, so a change to a record or a touch
 * switch shows only after a refill. Leaving the panel may drop the list.
 */
#include "features/friends/FriendsView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/friends/Friends.h"
#include "features/friends/FriendsTags.h"
#include "gui/Gui.h"
#include "widgets/Decorations.h"

namespace friends {
namespace {

using namespace tag;

constexpr engine::Color kGivenTint{80, 80, 80};
constexpr const char* kGiven = "已赠送";
constexpr const char* kGiveText = "赠送";
// The room for a name: one 150 wide is drawn at 110 / 150, about 0.73 of its width, and one 90
// wide stays at 1.
constexpr float kNameWidth = 110;

} // namespace

FriendsView::FriendsView(engine::Engine& engine, Friends& friends)
    : Root(engine, "newSource/friendsView.json"), m_friends(friends), m_scroll(get<gui::RowList>(kRows)) {
    get(kClose)->onClick([this] { m_friends.clear(); });
    core::backTaps(*this, {get(kClose)});
    get(kAdd)->onClick([this] { m_friends.addFriend(); });
    get(kRecommend)->onClick([this] { m_friends.recommendFriend(); });
    // One column of cells 330 by 115; the last pair is half a cell, 165 and 57.5.
    m_scroll->setGrid({kContentWidth, kLineHeight}, 1, {kContentWidth / 2, kLineHeight / 2});
    m_scroll->setRows([this] { return makeRow(); }, [this](gui::Widget& row, int index) { fillRow(row, index); });
}

void FriendsView::entered() {
    Root::entered();
    m_friends.getFriendsList();
    // A tutorial step that waits for this panel goes on now that it is here.
    if (!m_friends.context.guide.isFindWidget) m_friends.context.guide.continueGuide();
}

// While Friends still reports a panel on screen the list stays, because that panel fills its rows
// from it.
void FriendsView::exited() {
    Root::exited();
    // Taken away without its close button, as by a return to login.
    if (!m_friends.panel()) m_friends.dropList();
}

void FriendsView::refreshFriendList() {
    auto& list = m_friends.friendList;
    const auto online = std::ranges::count(list, 1, &proto::chat::FriendRowGPB::isonline);
    get<gui::Label>(kOnline)->setText(fmt::format("{}/{}", online, m_friends.friendCount));
    // Sorts the shared list in place. This comes before the rows are set, since a row's index is
    // its place in the list.
    Friends::sortFriendList(list);
    // The rows take no touches while the recommendation popup is open. The switches are set before
    // the count, because fillRow reads them.
    m_buttonsOn = m_headsOn = !m_friends.commendPopup();
    m_scroll->setCount(static_cast<int>(list.size()));
    m_scroll->scrollToTop();
}

gui::Ref<gui::Widget> FriendsView::makeRow() {
    const auto row = gui::load(engine(), "newSource/friendItem.json");
    // The handlers hold a plain pointer: a Ref kept by the row's own children would keep the row
    // alive for good. They read the row's name at the tap, so a refilled row acts for its present
    // friend.
    gui::Widget* const self = row.get();
    row->get(kHead)->onClick([this, self] { m_friends.checkFriend(self->name()); });
    row->get(kGive)->onClick([this, self] { m_friends.clickGiveFriendTili(self->name()); });
    row->get(kChat)->onClick([this, self] { m_friends.privateChat(self->name()); });
    addTakeMarker(*row);
    return row;
}

void FriendsView::addTakeMarker(gui::Widget& row) {
    // The layout's badge; it blinks while stamina waits.
    const auto marker = row.get(kTakeHolder)->children().front().as<gui::Widget>();
    // Started once, as the row is made; fillRow only shows or hides the marker.
    marker->run(engine::act::forever(engine::act::sequence({engine::act::fadeOut(1), engine::act::fadeIn(1)})));
    gui::Widget* const self = &row;
    // Uses the row's name, not the marker's, which is empty when nothing waits.
    marker->onClick([this, self] { m_friends.clickGetFriendTili(self->name()); });
}

// A row can be filled many times, so the marker and both buttons are set for either case and
// nothing stays from the last fill. A negative index becomes huge in the cast and is caught by the
// same check as one past the end.
void FriendsView::fillRow(gui::Widget& row, int index) {
    const auto& list = m_friends.friendList;
    // The list empties as the panel is taken away.
    if (static_cast<std::size_t>(index) >= list.size()) return row.setVisible(false);
    const proto::chat::FriendRowGPB& record = list[static_cast<std::size_t>(index)];
    const bool isOnline = record.isonline() == 1;
    row.setName(record.friendname());
    row.setTextOf(kLevel, std::to_string(record.fgrade()));
    row.setTextOf(kFightPower, fmt::format("战斗力:{}", record.ffightpower()));
    // A long name is squeezed to its room across, never in height.
    const auto name = row.get<gui::Label>(kName);
    name->setText(record.friendname());
    const float width = name->textSize().width;
    name->setScale(width > kNameWidth ? kNameWidth / width : 1, 1);
    const auto head = row.get<gui::Image>(kHead);
    head->setImage(widgets::getHeadPic(m_friends.context, std::to_string(record.fheadpic())));
    head->setBright(isOnline);
    // An offline friend's head is only dimmed; it still opens the card.
    head->setTouchable(m_headsOn);

    // The marker carries the friend's name, as the stamina it takes does.
    const auto marker = row.get(kTakeHolder)->children().front().as<gui::Widget>();
    const bool takes = record.strength() == 1;
    marker->setName(takes ? record.friendname() : std::string());
    marker->setVisible(takes);
    marker->setTouchable(takes);

    const auto give = row.get<gui::Button>(kGive);
    const bool given = record.sendstren();
    give->setEnabled(!given);
    give->setTint(given ? kGivenTint : engine::kWhite);
    give->setText(given ? kGiven : kGiveText);
    // Two conditions must hold: the rows' buttons are switched on and this friend has had no gift
    // yet.
    give->setTouchable(m_buttonsOn && !given);

    const auto chatBtn = row.get(kChat);
    chatBtn->setVisible(isOnline);
    chatBtn->setTouchable(isOnline && m_buttonsOn);
}

std::vector<gui::Ref<gui::Widget>> FriendsView::rows() const {
    std::vector<gui::Ref<gui::Widget>> shown;
    for (const auto& [index, row] : m_scroll->shown()) shown.push_back(row);
    return shown;
}

gui::Ref<gui::Widget> FriendsView::revealRow(const std::string& name) {
    const auto& list = m_friends.friendList;
    // A name that isn't listed gives the list's size, such as 5 for five friends, which is one
    // past the last row.
    const auto index =
        static_cast<int>(std::ranges::find(list, name, &proto::chat::FriendRowGPB::friendname) - list.begin());
    m_scroll->reveal(index);
    return m_scroll->rowAt(index);
}

// The refill reads the records again, so the gift must be marked in friendList before this call.
void FriendsView::clickGiveFriendTiliCall() {
    m_scroll->refill();
}

void FriendsView::clickGetFriendTiliCall() {
    m_scroll->refill();
}

void FriendsView::setFriendBtnListEnable(bool enabled) {
    m_buttonsOn = m_headsOn = enabled;
    m_scroll->refill();
}

// Changes the heads alone; the give and chat buttons keep the state of the last call that set
// both.
void FriendsView::setFriendHeadBtnListEnable(bool enabled) {
    m_headsOn = enabled;
    m_scroll->refill();
}

} // namespace friends
