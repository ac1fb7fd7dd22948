#include "features/friends/FriendsView.h"

#include <fmt/format.h>

#include <algorithm>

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
constexpr const char* kTakeMarker = "newSource/newSource/chat/text_1.png";
constexpr gui::Vec2 kMarkerPlace{110, 55};
constexpr int kMarkerZ = 150;
constexpr float kMarkerScale = 0.6F;
constexpr engine::TextStyle kMarkerText{.size = 30, .color = {168, 52, 40}};

} // namespace

FriendsView::FriendsView(engine::Engine& engine, Friends& friends)
    : Root(engine, "newSource/friendsView.json"), m_friends(friends), m_scroll(get<gui::ScrollView>(kRows)) {
    get(kClose)->onClick([this] { m_friends.clear(); });
    get(kAdd)->onClick([this] { m_friends.addFriend(); });
    get(kRecommend)->onClick([this] { m_friends.recommendFriend(); });
    get(kEmptyNote)->setVisible(false);
}

void FriendsView::entered() {
    Root::entered();
    m_friends.getFriendsList();
    // A tutorial step that waits for this panel goes on now that it is here.
    if (!m_friends.context.guide.isFindWidget) m_friends.context.guide.continueGuide();
}

void FriendsView::exited() {
    Root::exited();
    // Taken away without its close button, as by a return to login.
    if (!m_friends.panel()) m_friends.friendList.clear();
}

void FriendsView::refreshFriendList() {
    const gui::Ref<gui::Widget> content = m_scroll->content();
    content->removeAllChildren();
    m_rows.clear();
    m_friendListBtn.clear();
    m_friendHeadBtnList.clear();
    m_given.clear();
    m_giveTiliBtn = {};
    m_getTiliBtn = {};

    auto& list = m_friends.friendList;
    const auto online = std::ranges::count(list, 1, &proto::chat::FriendsGPB::isonline);
    get<gui::Label>(kOnline)->setText(fmt::format("{}/{}", online, m_friends.friendCount));
    const float height = std::max(m_scroll->size().height, kLineHeight * static_cast<float>(list.size()));
    m_scroll->setContentSize({kContentWidth, height});
    Friends::sortFriendList(list);
    for (std::size_t index = 0; index < list.size(); ++index) {
        const proto::chat::FriendsGPB& record = list[index];
        const auto row = gui::loadInto(*content, "newSource/friendItem.json");
        row->setPosition(kContentWidth / 2, height - kLineHeight * static_cast<float>(index + 1) + kLineHeight / 2);
        row->setName(record.friendname());
        row->setTextOf(kLevel, std::to_string(record.fgrade()));
        row->setTextOf(kFightPower, fmt::format("战斗力:{}", record.ffightpower()));
        row->setTextOf(kName, record.friendname());
        const auto head = row->get<gui::Image>(kHead);
        head->setImage(widgets::getHeadPic(m_friends.context, std::to_string(record.fheadpic())));
        head->setBright(record.isonline() == 1);
        head->onClick([this, name = record.friendname()] { m_friends.checkFriend(name); });
        if (record.strength() == 1) addTakeMarker(*row, record.friendname());
        const auto give = row->get<gui::Button>(kGive);
        if (record.sendstren()) showGiven(give);
        give->onClick([this, give, name = record.friendname()] {
            m_giveTiliBtn = give;
            m_friends.clickGiveFriendTili(name);
        });
        const auto chatBtn = row->get(kChat);
        chatBtn->setVisible(record.isonline() == 1);
        chatBtn->setTouchable(record.isonline() == 1);
        chatBtn->onClick([this, name = record.friendname()] { m_friends.privateChat(name); });
        m_friendListBtn.insert(m_friendListBtn.end(), {give, chatBtn, head});
        m_friendHeadBtnList.push_back(head);
        m_rows.push_back(row);
    }
    get(kEmptyNote)->setVisible(list.empty());
    m_scroll->scrollToTop();
    if (m_friends.commendPopup()) setFriendBtnListEnable(false);
}

void FriendsView::addTakeMarker(gui::Widget& row, const std::string& name) {
    const auto marker = row.get(kTakeHolder)->add<gui::Image>(kTakeMarker);
    marker->setName(name);
    marker->setAnchor({0, 0.5F});
    marker->setPosition(kMarkerPlace);
    marker->setZ(kMarkerZ);
    marker->setScale(kMarkerScale);
    const auto words = marker->add<gui::Label>("体力", kMarkerText);
    words->setPosition(56, 0);
    marker->setTouchable(true);
    marker->run(engine::act::forever(engine::act::sequence({engine::act::fadeOut(1), engine::act::fadeIn(1)})));
    marker->onClick([this, marker, name] {
        m_getTiliBtn = marker;
        m_friends.clickGetFriendTili(name);
    });
}

void FriendsView::showGiven(const gui::Ref<gui::Button>& give) {
    give->setEnabled(false);
    give->setTint(kGivenTint);
    give->setText(kGiven);
    m_given.push_back(give);
}

void FriendsView::clickGiveFriendTiliCall() {
    if (m_giveTiliBtn) showGiven(m_giveTiliBtn);
}

void FriendsView::clickGetFriendTiliCall() {
    if (!m_getTiliBtn) return;
    m_getTiliBtn->stopAllActions();
    m_getTiliBtn->setVisible(false);
    m_getTiliBtn->setTouchable(false);
}

void FriendsView::setFriendBtnListEnable(bool enabled) {
    for (const auto& control : m_friendListBtn) {
        const bool given = std::ranges::find(m_given, control) != m_given.end();
        if (control->isVisible()) control->setTouchable(enabled && !given);
    }
}

void FriendsView::setFriendHeadBtnListEnable(bool enabled) {
    for (const auto& head : m_friendHeadBtnList) {
        if (head->isVisible()) head->setTouchable(enabled);
    }
}

} // namespace friends
