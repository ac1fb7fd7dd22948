/*
 * Drives the friends feature through a game client connected to the development server: the list,
 * its popups, adding and deleting, stamina gifts, recommendations and duels. A test logs in with
 * chosen residents as friends, opens the panel, taps widgets and lets time pass, then compares
 * what the client shows with its feature's state and with the account on the server. Because
 * requests and answers need frames to travel, the waits between a tap and its check are part of
 * the test. Some tests send or push messages directly to reach cases that the panel itself would
 * stop.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <numeric>

#include "core/WindowTags.h"
#include "core/routes/Social.h"
#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/battle/Battles.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatTags.h"
#include "features/chat/ChatView.h"
#include "features/city/City.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/friends/AddFriendTags.h"
#include "features/friends/AddFriendView.h"
#include "features/friends/ChallengeFriendsTags.h"
#include "features/friends/ChallengeFriendsView.h"
#include "features/friends/CommendFriendsTags.h"
#include "features/friends/CommendFriendsView.h"
#include "features/friends/Friends.h"
#include "features/friends/FriendsTags.h"
#include "features/friends/FriendsView.h"
#include "features/prebattle/Prebattle.h"
#include "features/prebattle/Tags.h"
#include "features/prebattle/result/BattleResult.h"
#include "features/prebattle/screen/FightBeginView.h"
#include "gui/BitmapLabel.h"
#include "gui/Button.h"
#include "gui/CursorTextField.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/RowList.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Clicks.h"
#include "support/GameTest.h"
#include "widgets/LineupIcons.h"

using namespace testing;
namespace code = proto::code;
using namespace proto::chat;
using namespace friends::tag;

namespace {

constexpr auto kOwnName = "雅典娜";

// Shared ground of the tests with a client: login with a chosen friends list, access to the
// feature and the panel, and the steps that many tests repeat. CommendTest and DuelTest build on
// it.
class FriendsTest : public support::GameTest {
protected:
    /// With the friends of the first look, or with exactly these residents as friends, by their index.
    void logInWith(std::optional<std::vector<int>> residents = std::nullopt, int strenCount = 10) {
        std::vector<std::int64_t> ids;
        if (residents) {
            for (const int index : *residents) ids.push_back(population().residents()[index].accountid());
        }
        // Taken out as a plain flag because the edit function copies what it uses. An empty vector
        // counts as given and means no friends at all; a missing one leaves the account's friends
        // untouched.
        const bool given = residents.has_value();
        logIn({.level = 20, .edit = [=](devserver::state::Account& account) {
                   // Set for every login, since the tests on adding or duelling oneself rely on
                   // this name.
                   account.mutable_member()->set_name(kOwnName);
                   if (!given) return;
                   auto& friends = *account.mutable_friends();
                   friends.Clear();
                   friends.set_isseeded(true);
                   friends.set_strencount(strenCount);
                   for (const std::int64_t id : ids) friends.add_friends()->set_accountid(id);
               }});
    }
    devserver::Population& population() { return server().features().population; }
    std::string residentName(int index) {
        return population().accountOf(population().residents()[index]).member().name();
    }

    friends::Friends& feature() { return game().feature<friends::Friends>(); }
    engine::Ref<friends::FriendsView> panel() { return feature().panel(); }

    // The assertion ends this helper and not the test that called it, so a test goes on after a
    // panel that failed to open.
    void openPanel() {
        context().navigator.go(core::route::Friends{});
        wait(1);
        ASSERT_TRUE(panel());
    }
    /// The names in the rows, top down, each scrolled into view in turn.
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        const auto list = panel()->get<gui::RowList>(kRows);
        for (int index = 0; index < list->count(); ++index) {
            list->reveal(index);
            // A row that has no widget is left out, so a check on the size of the result also
            // notices rows that were not built.
            if (const auto rowWidget = list->rowAt(index)) shown.push_back(rowWidget->name());
        }
        return shown;
    }
    gui::Ref<gui::Widget> row(const std::string& name) {
        // Scrolling to the row comes first, because a row outside the view may have no widget to
        // tap or read.
        if (const auto rowWidget = panel()->revealRow(name)) return rowWidget;
        ADD_FAILURE() << "no row " << name;
        return {};
    }
    void typeAndConfirm(const std::string& name) {
        // A refused add leaves the popup open, while a successful one closes it. Opening it on
        // demand lets tests call this several times in a row, and the new text replaces the old.
        if (!feature().addPopup()) {
            tap(kAdd);
            wait(0.5);
        }
        ASSERT_TRUE(feature().addPopup());
        widget<gui::CursorTextField>(friends::add::tag::kNameField)->setText(name);
        tap(friends::add::tag::kConfirm);
        wait(0.5);
    }
    // Counts since the login, so tests note the number beforehand and compare the difference.
    int addsSent() { return socket().sent().count(code::FRIENDS_ADD_MESSAGE); }
    /// A line of that player on the world channel, to be befriended from the chat.
    void hearInWorld(const std::string& speaker) {
        STCChatMessage line;
        line.set_channel(WORLD);
        line.set_from(speaker);
        line.set_headportrait(1);
        line.set_msg("你好");
        // Pushed straight to this account's session, so the speaker need not be logged in. The
        // frames give the client time to take the line in.
        server().context().sessions.push(account().id(), code::CHAT_CHAT_MESSAGE, line);
        frames(3);
    }
};

TEST(FriendsOrder, OnlineFirstThenTheHigherLevel) {
    const auto record = [](int online, int level) {
        friends::Friends::Row friendRecord;
        friendRecord.set_isonline(online);
        friendRecord.set_fgrade(level);
        return friendRecord;
    };
    struct Case {
        friends::Friends::Row upper, lower;
    };
    const Case cases[]{{record(1, 2), record(0, 80)}, {record(1, 30), record(1, 29)}, {record(0, 9), record(0, 8)}};
    // Both directions are checked, since a sort needs a strict order: if the upper goes before the
    // lower, the reverse must be false. The first case shows that being online outweighs 78
    // levels.
    for (const auto& [upper, lower] : cases) {
        EXPECT_TRUE(friends::Friends::sortFriendByName(upper, lower));
        EXPECT_FALSE(friends::Friends::sortFriendByName(lower, upper));
    }
    // Equal records must compare false, or sorting with this function would be undefined
    // behaviour.
    EXPECT_FALSE(friends::Friends::sortFriendByName(record(1, 5), record(1, 5)));
}

TEST(FriendsRecord, TheCardsRecordReadsTheFormationAndSurvivesOneThatCannotBeRead) {
    friends::Friends::Row row;
    row.set_friendname("后羿");
    row.set_rank(9);
    row.set_sendstren(true);
    proto::battle::BattleLineupGPB lineup;
    lineup.add_location()->mutable_battlegeneral()->set_star(4);
    // In a row the formation is a string of serialized bytes; whole() parses it into the message
    // that the card reads.
    row.set_lineupgpb(lineup.SerializeAsString());
    const FriendsGPB record = friends::Friends::whole(row);
    EXPECT_EQ(record.friendname(), "后羿");
    EXPECT_EQ(record.lineupgpb().location(0).battlegeneral().star(), 4);

    // Cut short: the fields after it on the wire stay.
    row.set_lineupgpb(row.lineupgpb().substr(0, row.lineupgpb().size() - 1));
    const FriendsGPB cut = friends::Friends::whole(row);
    EXPECT_EQ(cut.rank(), 9);
    EXPECT_TRUE(cut.sendstren());
}

TEST_F(FriendsTest, ThePanelListsTheFriendsOnlineFirstAndOfflineOnesGreyWithoutChat) {
    logInWith();
    openPanel();
    const auto& list = feature().friendList;
    ASSERT_EQ(list.size(), 6U);
    const auto online = std::ranges::count(list, 1, &friends::Friends::Row::isonline);
    // Both kinds of friend have to be present, or one side of the checks on each row below would
    // pass without being tried.
    ASSERT_GT(online, 0);
    ASSERT_LT(online, 6);
    EXPECT_EQ(widget<gui::Label>(kOnline)->shownText(), std::to_string(online) + "/6");
    EXPECT_TRUE(std::ranges::is_sorted(list, friends::Friends::sortFriendByName));
    ASSERT_EQ(names().size(), 6U);
    for (const auto& record : list) {
        SCOPED_TRACE(record.friendname());
        // Looked up afresh for each record, because reaching a row may scroll the list.
        const auto friendRow = row(record.friendname());
        EXPECT_EQ(friendRow->get(kHead)->isBright(), record.isonline() == 1);
        EXPECT_EQ(friendRow->get(kChat)->isVisible(), record.isonline() == 1);
        EXPECT_EQ(friendRow->get(kLevel)->shownText(), std::to_string(record.fgrade()));
        EXPECT_THAT(std::string(friendRow->get(kFightPower)->shownText()), StartsWith("战斗力:"));
    }
    EXPECT_GT(list.front().ffightpower(), 0);
    // A name wider than 110 is squeezed across to 110 and keeps its height; a short one is drawn as it is.
    const std::string longName = "阿佛洛狄忒的远方表妹";
    const std::string shortName = list.back().friendname();
    // Written into the client's own list and redrawn without the server. The list has six entries,
    // so the front and back records are different rows and the short name is unaffected.
    feature().friendList.front().set_friendname(longName);
    panel()->refreshFriendList();
    for (const auto& [name, squeezed] : {std::pair{longName, true}, {shortName, false}}) {
        const auto label = row(name)->get<gui::Label>(kName);
        const auto scale = label->scale();
        // textSize() is the width before scaling. For the short name the equation holds only at a
        // scale of 1, so it also proves that the name was not stretched to 110.
        EXPECT_NEAR(label->textSize().width * scale.x, squeezed ? 110 : label->textSize().width, 0.01) << name;
        EXPECT_EQ(scale.y, 1) << name;
        EXPECT_EQ(squeezed, scale.x < 1) << name;
    }
    // Rows stand 115 apart, the first at the top.
    EXPECT_NEAR(panel()->rows()[0]->position().y - panel()->rows()[1]->position().y, 115, 0.01);
}

TEST_F(FriendsTest, AnEmptyListShowsNoRowsAndTheViewsHeight) {
    // The empty vector matters: without an argument the account would keep its default friends.
    logInWith(std::vector<int>{});
    openPanel();
    EXPECT_TRUE(panel()->rows().empty());
    EXPECT_EQ(widget<gui::Label>(kOnline)->shownText(), "0/0");
    const auto scroll = widget<gui::ScrollView>(kRows);
    // With no rows the content takes the view's height and does not shrink to 0.
    EXPECT_EQ(scroll->content()->size().height, scroll->size().height);
}

TEST_F(FriendsTest, TheBackKeyClosesThePanelAndNotTheGame) {
    logInWith(std::vector<int>{0, 1});
    openPanel();
    pressBack();
    wait(0.5);
    EXPECT_FALSE(panel());
    // This is the question asked before leaving the game. It would show if the same key press also
    // reached the city beneath the panel.
    EXPECT_FALSE(sees("主神，这就要离开神界了吗？"));
    // With the panel gone the key is the city's again.
    openPanel();
    tap(kClose);
    wait(0.5);
    EXPECT_FALSE(panel());
}

TEST_F(FriendsTest, TheBackKeyClosesEachPopupFirstAndThenThePanel) {
    logInWith(std::vector<int>{0, 1});
    openPanel();
    // Functions rather than stored references, because neither popup exists yet when the array is
    // built; each call asks the feature anew.
    const std::function<bool()> popups[]{[this] { return bool(feature().addPopup()); },
                                         [this] { return bool(feature().commendPopup()); }};
    const gui::Tag openers[]{kAdd, kRecommend};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        tap(openers[index]);
        wait(0.5);
        ASSERT_TRUE(popups[index]());
        pressBack();
        wait(0.5);
        EXPECT_FALSE(popups[index]());
        EXPECT_TRUE(panel());
    }
    // With both popups gone the next press belongs to the panel. One press closes one layer and
    // must not fall through to the next.
    pressBack();
    wait(0.5);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(sees("主神，这就要离开神界了吗？"));
}

TEST_F(FriendsTest, AddingByNameChecksTheInputThenTheLimitThenTheOwnName) {
    logInWith(std::vector<int>{0, 1});
    openPanel();
    // Noted before the first try. An empty name and the own name are refused in the client and
    // must leave the count as it was.
    int sent = addsSent();
    typeAndConfirm("");
    EXPECT_TRUE(sees(context().texts.getbyKey(6003167)));
    // Every tap of the popup clicks, the name box's too.
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(friends::add::tag::kNameField); }), 1);
    typeAndConfirm(kOwnName);
    EXPECT_TRUE(sees("不能添加自己为好友"));
    EXPECT_EQ(addsSent(), sent);

    // No such player: the server refuses, and the popup keeps the name.
    typeAndConfirm("无此人");
    // Raises the expected count and compares in one go: this name passes the client's checks, so
    // exactly one request goes out.
    EXPECT_EQ(addsSent(), ++sent);
    EXPECT_TRUE(feature().addPopup());
    EXPECT_EQ(widget<gui::CursorTextField>(friends::add::tag::kNameField)->text(), "无此人");
    EXPECT_TRUE(sees("找遍神界也没有这位玩家"));
    // The refusal stands in an alert above the popup and has to be dismissed before the next name
    // can be confirmed.
    tap(core::tag::kAlertOk);
    wait(0.5);

    const std::string name = residentName(5);
    // Uses the popup left open by the refusal. Resident 5 is not among the friends 0 and 1, so the
    // server's list grows from 2 to 3.
    typeAndConfirm(name);
    EXPECT_FALSE(feature().addPopup());
    EXPECT_THAT(names(), Contains(name));
    EXPECT_EQ(account().friends().friends_size(), 3);
}

TEST_F(FriendsTest, TheLimitOfThirtyHoldsOnBothSides) {
    std::vector<int> thirty(30);
    std::iota(thirty.begin(), thirty.end(), 0);
    // Residents 0 to 28 make 29 friends, one below the limit. Numbers 40 to 42 used below lie
    // outside them and are therefore new names.
    logInWith(std::vector<int>(thirty.begin(), thirty.end() - 1));
    openPanel();
    ASSERT_EQ(feature().friendList.size(), 29U);
    typeAndConfirm(residentName(40));
    EXPECT_EQ(feature().friendList.size(), 30U);

    const int sent = addsSent();
    // The thirtieth friend is in, so this one is stopped in the client: the message shows and the
    // count of requests stays the same.
    typeAndConfirm(residentName(41));
    EXPECT_TRUE(sees("好友人数达到上限"));
    EXPECT_EQ(addsSent(), sent);
    // An empty name is told first, even with the list full.
    typeAndConfirm("");
    EXPECT_TRUE(sees(context().texts.getbyKey(6003167)));
    // Every tap of the popup clicks, the name box's too.
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(friends::add::tag::kNameField); }), 1);

    // The server holds the same limit for requests the panel never checked.
    CTSAddFriend request;
    request.set_friendname(residentName(42));
    // Sent past the panel, so the client's own check cannot answer first. The refusal text differs
    // from the panel's, which tells the two apart.
    context().socket.send(code::FRIENDS_ADD_MESSAGE, request);
    wait(0.5);
    EXPECT_EQ(account().friends().friends_size(), 30);
    EXPECT_TRUE(sees("好友已经满员了"));
}

TEST_F(FriendsTest, TheChatsRequestGoesOutWithThirtyFriendsAndTheServerRefusesIt) {
    std::vector<int> thirty(30);
    std::iota(thirty.begin(), thirty.end(), 0);
    logInWith(thirty);
    const std::string speaker = residentName(40);
    hearInWorld(speaker);
    auto& chat = game().feature<chat::Chat>();
    // Opens the chat, taps the head of the newest line, asks to add its speaker and closes the
    // chat again. Nothing may remain open at the end, since the lambda runs twice.
    const auto askFromChat = [&] {
        context().navigator.go(core::route::Chat{});
        wait(0.5);
        ASSERT_TRUE(chat.panel());
        ASSERT_FALSE(chat.panel()->rows().empty());
        tapNode(chat.panel()->rows().back()->get(chat::tag::kHead));
        tap(chat::tag::kAddFriend);
        wait(0.5);
        // This is the panel's own limit message; seeing it would mean that the client had stopped
        // the request. The server's refusal comes as an alert, dismissed below if there is one.
        EXPECT_FALSE(sees("好友人数达到上限"));
        if (offers(core::tag::kAlertOk)) tap(core::tag::kAlertOk);
        tap(chat::tag::kClose);
        wait(2);
    };
    // The speaker menu leaves the limit to the server, whether the panel was opened or not.
    const int sent = addsSent();
    askFromChat();
    EXPECT_EQ(addsSent(), sent + 1);
    // Opening loads the list into the client and closing empties it again. Neither the loaded list
    // nor its remains may stop the second request, hence sent + 2.
    openPanel();
    tap(kClose);
    wait(0.5);
    askFromChat();
    EXPECT_EQ(addsSent(), sent + 2);
    EXPECT_EQ(account().friends().friends_size(), 30);
}

TEST_F(FriendsTest, ADeleteIsAnsweredWithTheList) {
    logInWith(std::vector<int>{0, 1, 2});
    openPanel();
    CTSDELETEFriend request;
    request.set_friendname(residentName(1));
    // No fresh list is requested afterwards: the answer to the delete has to bring the new rows by
    // itself.
    context().socket.send(code::FRIENDS_DEL_MESSAGE, request);
    wait(0.5);
    EXPECT_THAT(names(), Not(Contains(residentName(1))));
    EXPECT_EQ(names().size(), 2U);
}

TEST_F(FriendsTest, AnAddByAnotherPlayerBringsTheListInTheSecondPairAndOnesOwnInTheFirst) {
    logInWith(std::vector<int>{0, 1}, 3);
    openPanel();
    // A refused add leaves nothing in flight.
    typeAndConfirm("查无此人");
    tap(core::tag::kAlertOk);
    tap(friends::add::tag::kCancel);
    wait(0.5);
    proto::chat::STCAddFriend added;
    // The message holds two lists, each with its count. The first pair is a decoy here, a name
    // meaning "not mine", so reading the wrong pair shows at once.
    added.add_frineds()->set_friendname("不是我的");
    added.set_friendcount(1);
    for (const char* name : {"甲", "乙", "丙"}) added.add_myfrineds()->set_friendname(name);
    added.set_myfriendcount(3);
    socket().push(code::FRIENDS_ADD_MESSAGE, added);
    wait(0.5);
    // With no add in flight the rows come from the second pair, and the count of 3 from its own
    // counter rather than the 1 of the first.
    EXPECT_THAT(names(), UnorderedElementsAre("甲", "乙", "丙"));
    EXPECT_EQ(feature().friendCount, 3);
    // The answer to an add carries no stamina takes, so the ones left stay.
    EXPECT_EQ(feature().leftGetTiliCount, 3);

    // Now the request is one's own, so the first pair applies. It holds the real list of the
    // server, which replaces the three pushed names: 0, 1 and the new 40.
    typeAndConfirm(residentName(40));
    EXPECT_THAT(names(), UnorderedElementsAre(residentName(0), residentName(1), residentName(40)));
    EXPECT_EQ(feature().friendCount, 3);
}

TEST_F(FriendsTest, AnAddLostWithTheConnectionLeavesNoneInFlightForTheNextAddByAnotherPlayer) {
    logInWith(std::vector<int>{0, 1});
    openPanel();
    // Keeps the add from being answered, so it is still in flight when the connection is cut.
    // Restoring the code afterwards lets later adds be answered again.
    socket().ignore(code::FRIENDS_ADD_MESSAGE);
    typeAndConfirm(residentName(40));
    socket().restore(code::FRIENDS_ADD_MESSAGE);
    socket().cut();
    frames(2);
    tap(core::tag::kAlertOk);
    // Two conditions, since a new connection alone is not enough: an alert still standing would
    // cover the panel whose names are read below.
    waitUntil([&] { return socket().connected() && !context().alerts.hasAlert(); });
    wait(1);

    proto::chat::STCAddFriend added;
    added.add_frineds()->set_friendname("不是我的");
    added.set_friendcount(1);
    for (const char* name : {"甲", "乙"}) added.add_myfrineds()->set_friendname(name);
    added.set_myfriendcount(2);
    // Were the lost add still counted as in flight, this push would pass for its answer, and the
    // panel would list the decoy of the first pair.
    socket().push(code::FRIENDS_ADD_MESSAGE, added);
    wait(0.5);
    EXPECT_THAT(names(), UnorderedElementsAre("甲", "乙"));
}

TEST_F(FriendsTest, TheBadgeNeedsWaitingStaminaAndTakesLeftAndGoesWhenThePanelCloses) {
    logInWith(std::vector<int>{0, 1}, 3);
    // The badge belongs to a function that has to be open for the player, so the tests that expect
    // a badge add it first.
    player().functions.openFunList.insert(friends::Friends::FUN_FRIEND);
    // Strength 1 means stamina waiting to be taken; after a take it becomes 2. It is set on the
    // server before the panel opens, so the list that the panel loads carries it.
    account().mutable_friends()->mutable_friends(1)->set_strength(1);
    openPanel();
    EXPECT_TRUE(feature().checkFriendRedPointShow());
    EXPECT_TRUE(game().feature<city::City>().news.friendStamina());
    tap(kClose);
    wait(0.5);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(feature().friendList.empty());
    // Closing empties the list but keeps the number of takes left. The badge goes out for want of
    // a friend with waiting stamina, not for want of takes.
    EXPECT_EQ(feature().leftGetTiliCount, 3);
    EXPECT_FALSE(game().feature<city::City>().news.friendStamina());

    // The reverse case: the friend's stamina still waits, but no takes are left, and that alone
    // keeps the badge off.
    account().mutable_friends()->set_strencount(0);
    openPanel();
    EXPECT_FALSE(feature().checkFriendRedPointShow());
}

TEST_F(FriendsTest, APrivateChatOpensOverThePanelAndTheSpeakerMenuAddsAFriend) {
    logInWith(std::vector<int>{1, 2, 4});
    openPanel();
    // Which residents are online is left to the server, so the test looks for one; the chat button
    // is hidden on offline rows.
    const auto online = std::ranges::find(feature().friendList, 1, &friends::Friends::Row::isonline);
    ASSERT_NE(online, feature().friendList.end());
    const std::string partner = online->friendname();
    tapNode(row(partner)->get(kChat));
    wait(0.5);
    auto& chat = game().feature<chat::Chat>();
    ASSERT_TRUE(chat.panel());
    EXPECT_EQ(chat.alonePlayerName, partner);
    // The chat lies above the panel without closing it, which is why names() can still read the
    // rows at the end.
    EXPECT_TRUE(panel());

    // A speaker on the world channel, befriended from the chat.
    const std::string speaker = residentName(7);
    hearInWorld(speaker);
    // The chat opened on the private conversation, so the world channel has to be chosen before
    // its lines can be tapped.
    tap(chat::tag::kWorldTab);
    wait(0.5);
    ASSERT_FALSE(chat.panel()->rows().empty());
    tapNode(chat.panel()->rows().back()->get(chat::tag::kHead));
    tap(chat::tag::kAddFriend);
    wait(0.5);
    EXPECT_FALSE(sees("未知错误"));
    EXPECT_THAT(names(), Contains(speaker));
}

TEST_F(FriendsTest, TakingStaminaHidesTheMarkerBringsStaminaAndPutsOutTheBadge) {
    logInWith(std::vector<int>{0, 1}, 1);
    player().functions.openFunList.insert(friends::Friends::FUN_FRIEND);
    account().mutable_friends()->mutable_friends(0)->set_strength(1);
    openPanel();
    EXPECT_TRUE(game().feature<city::City>().news.friendStamina());
    // The marker carries the friend's name and sits in the row's holder. A friend with no stamina
    // waiting has none, as the next row shows.
    const auto marker = row(residentName(0))->get(kTakeHolder)->find(residentName(0));
    ASSERT_TRUE(marker);
    EXPECT_FALSE(row(residentName(1))->get(kTakeHolder)->find(residentName(1)));
    const int stamina = account().member().attacktoken();
    tapNode(marker);
    wait(0.5);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(feature().leftGetTiliCount, 0);
    EXPECT_EQ(feature().find(residentName(0))->strength(), 2);
    // Server and client are checked separately: the gift must be granted once on the account and
    // reach the client's copy of the player too.
    EXPECT_EQ(account().member().attacktoken(), stamina + devserver::Friends::kStaminaGift);
    EXPECT_EQ(player().member.attackToken, stamina + devserver::Friends::kStaminaGift);
    EXPECT_FALSE(game().feature<city::City>().news.friendStamina());

    // With no takes left the marker still shows and may be tapped; the server refuses.
    account().mutable_friends()->mutable_friends(1)->set_strength(1);
    // The account was changed behind the client's back, so the list must be fetched again before a
    // marker can appear.
    feature().getFriendsList();
    wait(0.5);
    const auto second = row(residentName(1))->get(kTakeHolder)->find(residentName(1));
    ASSERT_TRUE(second);
    // Marker and badge follow different rules: the marker asks whether stamina waits, the badge
    // also whether a take is left.
    EXPECT_FALSE(feature().checkFriendRedPointShow());
    tapNode(second);
    wait(0.5);
    EXPECT_TRUE(shown(core::tag::kAlertOk));
    // Still one gift above the start, so the refused take brought nothing.
    EXPECT_EQ(account().member().attacktoken(), stamina + devserver::Friends::kStaminaGift);
}

TEST_F(FriendsTest, ATakeThatTheServerGrantsWithNoneLeftNeverCountsBelowWhatItSent) {
    logInWith(std::vector<int>{0});
    player().functions.openFunList.insert(friends::Friends::FUN_FRIEND);
    openPanel();
    // A plain decrement would turn 0 into -1, and at the smallest int it would overflow. The count
    // must stay at whatever the list sent.
    for (const int left : {0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(left);
        STCFriendRows list;
        *list.add_frineds() = feature().friendList.front();
        list.mutable_frineds(0)->set_strength(1);
        list.set_friendcount(1);
        list.set_strencount(left);
        socket().push(code::FRIENDS_IFN_MESSAGE, list);
        frames(2);
        STCRecStrength granted;
        granted.set_result(1);
        socket().push(code::FRIENDS_REC_STRENGTH, granted);
        frames(2);
        EXPECT_EQ(feature().leftGetTiliCount, left);
        EXPECT_FALSE(game().feature<city::City>().news.friendStamina());
    }
}

TEST_F(FriendsTest, AGiftTurnsTheButtonIntoGivenAndTheServerRefusesASecond) {
    logInWith(std::vector<int>{0, 3});
    openPanel();
    const std::string name = residentName(3);
    tapNode(row(name)->get(kGive));
    wait(0.5);
    const auto give = row(name)->get<gui::Button>(kGive);
    EXPECT_EQ(give->shownText(), "已赠送");
    EXPECT_FALSE(canTap(give));
    EXPECT_TRUE(feature().find(name)->sendstren());
    EXPECT_TRUE(account().friends().friends(1).sendstren());
    // Switching the row buttons back on, as happens once a popup closes, must not revive a gift
    // already given. The other friend's button shows that the call does switch buttons on.
    panel()->setFriendBtnListEnable(true);
    EXPECT_FALSE(canTap(give));
    EXPECT_TRUE(canTap(row(residentName(0))->get(kGive)));

    CTSSendStrength again;
    again.set_friendname(name);
    // The button is off by now, so the second gift can be tried only by sending the request
    // directly.
    context().socket.send(code::FRIENDS_SEND_STRENGTH, again);
    wait(0.5);
    EXPECT_TRUE(shown(core::tag::kAlertOk));
}

} // namespace

namespace {

// Adds the popup of recommended players to the shared steps. Its rows are named after the players,
// so a batch can be compared as a list of names.
class CommendTest : public FriendsTest {
protected:
    void openCommend() {
        tap(kRecommend);
        wait(0.5);
        ASSERT_TRUE(feature().commendPopup());
    }
    std::vector<std::string> commendNames() {
        std::vector<std::string> shownNames;
        for (const auto& commendRow : feature().commendPopup()->rows()) shownNames.push_back(commendRow->name());
        return shownNames;
    }
};

TEST_F(CommendTest, RecommendedPlayersAreAddedOneByOneAndTheNewFriendsButtonDims) {
    logInWith(std::vector<int>{0, 100});
    openPanel();
    openCommend();
    // The rows beneath are off while the popup is open.
    EXPECT_FALSE(canTap(row(residentName(0))->get(kGive)));
    // Kept as a copy, because the popup's rows change when another batch is asked for and the old
    // names are still needed then.
    const auto batch = commendNames();
    ASSERT_EQ(batch.size(), 4U);
    EXPECT_THAT(batch, Not(Contains(residentName(0))));
    tapNode(feature().commendPopup()->rows()[1]->get(friends::commend::tag::kAdd));
    wait(0.5);
    EXPECT_THAT(names(), Contains(batch[1]));
    // The row stays in the popup after the add with its button off, while its neighbour remains
    // usable: adding one player does not lock the batch.
    EXPECT_FALSE(canTap(feature().commendPopup()->rows()[1]->get(friends::commend::tag::kAdd)));
    EXPECT_TRUE(canTap(feature().commendPopup()->rows()[0]->get(friends::commend::tag::kAdd)));
    // Nor does the add popup open over it.
    feature().addFriend();
    EXPECT_FALSE(feature().addPopup());

    tap(friends::commend::tag::kAnother);
    wait(0.5);
    EXPECT_NE(commendNames(), batch);
    tap(friends::commend::tag::kExit);
    wait(0.5);
    EXPECT_FALSE(feature().commendPopup());
    // The row buttons were off while the popup stood open and must come back with its exit.
    EXPECT_TRUE(canTap(row(residentName(0))->get(kGive)));
}

TEST_F(CommendTest, AddAllSendsOnlyWhatTheLimitLeavesRoomFor) {
    // Residents 100 to 127 make 28 friends, so the limit of 30 leaves room for 2 of the 4 players
    // offered.
    std::vector<int> many(28);
    std::iota(many.begin(), many.end(), 100);
    logInWith(many);
    openPanel();
    openCommend();
    ASSERT_EQ(commendNames().size(), 4U);
    const int sent = addsSent();
    tap(friends::commend::tag::kAddAll);
    wait(0.5);
    EXPECT_EQ(addsSent(), sent + 2);
    EXPECT_TRUE(sees("好友人数达到上限"));
    EXPECT_EQ(feature().friendList.size(), 30U);
    // The room is filled in the order of the rows: the first two are added, the last two are left
    // out.
    EXPECT_THAT(names(), IsSupersetOf({commendNames()[0], commendNames()[1]}));

    // With the list full, neither adding all nor a single row's button sends anything, so the
    // count stays at sent + 2.
    tap(friends::commend::tag::kAddAll);
    tapNode(feature().commendPopup()->rows()[3]->get(friends::commend::tag::kAdd));
    EXPECT_EQ(addsSent(), sent + 2);
}

} // namespace

namespace {

namespace challenge = friends::challenge::tag;

// Adds the card of one friend, opened by tapping the head in the row, and the way from there into
// a duel.
class DuelTest : public FriendsTest {
protected:
    void openCard(const std::string& name) {
        tapNode(row(name)->get(kHead));
        wait(0.5);
        ASSERT_TRUE(feature().challengePopup());
        // An open card may belong to the friend chosen before, so the selected friend's name is
        // checked as well as the popup.
        ASSERT_EQ(feature().selFriend->friendname(), name);
    }
    prebattle::Prebattle& prebattle() { return game().feature<prebattle::Prebattle>(); }
};

TEST_F(DuelTest, AHeadOpensTheFriendsCardBesideThePanelWhileTheOtherHeadsStillAnswer) {
    logInWith(std::vector<int>{60, 80, 120});
    openPanel();
    const std::string first = feature().friendList[0].friendname();
    const std::string second = feature().friendList[1].friendname();
    openCard(first);
    const FriendsGPB record = friends::Friends::whole(*feature().find(first));
    EXPECT_TRUE(sees(first));
    EXPECT_EQ(widget<gui::Label>(challenge::kFightPower)->shownText(), std::to_string(record.ffightpower()));
    EXPECT_GT(record.rank(), 0);
    EXPECT_EQ(widget<gui::Label>(challenge::kRank)->shownText(), std::to_string(record.rank()));
    ASSERT_GT(record.lineupgpb().location_size(), 0);
    // One entry per place in the formation. std::ssize gives a signed number, as the message's own
    // size is signed.
    EXPECT_EQ(std::ssize(feature().challengePopup()->heroIcons()), record.lineupgpb().location_size());
    // The panel's buttons are off, its heads are not.
    EXPECT_FALSE(canTap(row(first)->get(kGive)));
    EXPECT_TRUE(canTap(row(second)->get(kHead)));

    // The first card is still open: a tap on another head replaces it, with no exit in between.
    openCard(second);
    EXPECT_EQ(widget<gui::Label>(challenge::kName)->text(), second);
    tap(challenge::kExit);
    wait(0.5);
    EXPECT_FALSE(feature().challengePopup());
    EXPECT_TRUE(canTap(row(first)->get(kGive)));
    // The back key closes the card first, as its exit does.
    openCard(first);
    pressBack();
    wait(0.5);
    EXPECT_FALSE(feature().challengePopup());
    EXPECT_TRUE(panel());
}

TEST_F(DuelTest, TheFormationStandsInCentredRowsAndAnUnknownTemplateKeepsItsPlace) {
    logInWith(std::vector<int>{150});
    openPanel();
    const FriendsGPB resident = friends::Friends::whole(feature().friendList.at(0));
    const auto& location = resident.lineupgpb().location(0).battlegeneral();
    ASSERT_GT(resident.lineupgpb().skillcard_size(), 0);
    const auto& card = resident.lineupgpb().skillcard(0);
    // Builds a friend's record around a real hero and a real card of the resident. Each hero gets
    // the wanted id and a star one above its index, so the first has 1 star, the second 2 and so
    // on.
    const auto lineupOf = [&](std::vector<int> heroIds, int cards) {
        FriendsGPB record = resident;
        auto& lineup = *record.mutable_lineupgpb();
        lineup.clear_location();
        lineup.clear_skillcard();
        for (int index = 0; const int id : heroIds) {
            auto& hero = *lineup.add_location()->mutable_battlegeneral();
            hero = location;
            hero.set_generalid(id);
            hero.set_star(++index);
        }
        for (int index = 0; index < cards; ++index) *lineup.add_skillcard() = card;
        return record;
    };
    const int known = location.generalid();
    const struct {
        std::vector<int> heroes;
        int cards;
        std::vector<std::optional<float>> heroXs;
    } cases[]{
        {{known, known, known, known, known}, 5, {-148, -74, 0, 74, 148}},
        {{known}, 1, {0}},
        {{}, 0, {}},
        {{known, 999999, known}, 2, {-74, std::nullopt, 74}},
        // The lowest integer has no positive twin: it names no hero.
        {{known, std::numeric_limits<int>::min(), known}, 2, {-74, std::nullopt, 74}},
    };
    for (const auto& [heroes, cards, heroXs] : cases) {
        SCOPED_TRACE(heroes.size());
        // Made directly from a record and not by tapping a head, so that formations no resident
        // has can be shown.
        const auto view = context().engine.make<friends::ChallengeFriendsView>(feature(), lineupOf(heroes, cards));
        const auto& icons = view->heroIcons();
        ASSERT_EQ(icons.size(), heroXs.size());
        for (std::size_t index = 0; index < icons.size(); ++index) {
            // The slot exists even for an unknown hero, with an empty reference in it, so index
            // and place stay in step.
            ASSERT_EQ(bool(icons[index]), heroXs[index].has_value());
            if (!icons[index]) continue;
            EXPECT_EQ(icons[index]->position(), (gui::Vec2{*heroXs[index], -6}));
            EXPECT_FLOAT_EQ(icons[index]->scale().x, 0.8f);
            // Stars beyond the first blink as "+n"; the lineup above gives hero i the star i.
            const auto beyond = icons[index]->findByName(widgets::kStarsBeyond);
            EXPECT_EQ(bool(beyond), index > 0);
            if (beyond) {
                EXPECT_EQ(beyond.as<gui::BitmapLabel>()->text(), "+" + std::to_string(index));
                EXPECT_EQ(beyond->z(), 50);
            }
        }
        ASSERT_EQ(std::ssize(view->cardIcons()), cards);
        for (int index = 0; index < cards; ++index) {
            // The same centring for cards: two stand at -37 and 37, five from -148 to 148.
            EXPECT_EQ(view->cardIcons()[index]->position(), (gui::Vec2{-37.f * (cards - 1) + 74.f * index, -125}));
        }
    }
    EXPECT_TRUE(sees("不存在的武将：ID999999")) << "the missing hero is named";
}

TEST_F(DuelTest, ADuelGoesThroughThePreBattleScreenAndEndsInTheCityWithTheGoldOnce) {
    logInWith(std::vector<int>{10, 30});
    openPanel();
    const std::string name = feature().friendList[0].friendname();
    openCard(name);
    tap(challenge::kChallenge);
    waitFor(prebattle::tag::kAttack);
    EXPECT_EQ(prebattle().engagement().isFightType, battle::Kind::Friend);
    EXPECT_EQ(prebattle().engagement().lineup.name(), name);
    // Above the card, which waits for the way back.
    EXPECT_TRUE(feature().challengePopup());
    wait(0.5);
    // Read before the attack, as the purse for a victory is credited on the server during the
    // duel.
    const auto gold = account().member().silvercoin();
    tap(prebattle::tag::kAttack);
    wait(0.5);
    EXPECT_EQ(socket().sent().last<proto::pvp::CTSFriendAttack>(code::PVP_FRIEND_FIGHTSTAR).friendname(), name);
    // Starting the fight closes the panel and empties its list, although both had survived the
    // screen before it.
    EXPECT_FALSE(feature().panel());
    EXPECT_TRUE(feature().friendList.empty());
    waitUntil([&] { return bool(prebattle().battleResult()); }, 240);
    // The outcome is not fixed, so either is accepted: unchanged gold for a defeat, exactly one
    // purse more for a victory. A purse paid twice would fail.
    const bool won = account().member().silvercoin() > gold;
    EXPECT_EQ(account().member().silvercoin(), won ? gold + devserver::Friends::kDuelPurse : gold);
    const auto ok = prebattle().battleResult()->get(prebattle::BattleResult::kOk);
    waitUntil([&] { return canTap(ok); }, 6);
    // Counted before leaving the result. The return to the city must ask for the list once, which
    // fills it with the two friends again though the panel stays closed.
    const int lists = socket().sent().count(code::FRIENDS_IFN_MESSAGE);
    tapNode(ok);
    waitUntil([&] { return bool(game().feature<city::City>().scene()); });
    wait(1);
    EXPECT_FALSE(feature().panel());
    EXPECT_EQ(socket().sent().count(code::FRIENDS_IFN_MESSAGE), lists + 1);
    EXPECT_EQ(feature().friendList.size(), 2U);
    // Shown on the result, granted by the server once, and kept for no later screen.
    EXPECT_EQ(player().member.gold, account().member().silvercoin());
    EXPECT_FALSE(game().feature<battle::Battles>().award.curBattleAward);
}

TEST_F(DuelTest, TheDeleteButtonAsksFirstAndTheNewListClosesTheCard) {
    logInWith(std::vector<int>{3, 4, 5});
    openPanel();
    const std::string name = feature().friendList[1].friendname();
    openCard(name);
    const int deletes = socket().sent().count(code::FRIENDS_DEL_MESSAGE);
    tap(challenge::kDelete);
    EXPECT_TRUE(sees("确定要删除好友"));
    // Cancelling must send no delete and leave the card open, so the second attempt starts from
    // the same card.
    tap(core::tag::kConfirmCancel);
    wait(0.5);
    EXPECT_EQ(socket().sent().count(code::FRIENDS_DEL_MESSAGE), deletes);
    EXPECT_TRUE(feature().challengePopup());

    tap(challenge::kDelete);
    tap(core::tag::kConfirmOk);
    wait(0.5);
    // The card closes because its friend is gone from the new list. The row buttons it had
    // switched off must then work again, as the last check shows.
    EXPECT_FALSE(feature().challengePopup());
    EXPECT_THAT(names(), Not(Contains(name)));
    EXPECT_EQ(names().size(), 2U);
    EXPECT_TRUE(canTap(row(names()[0])->get(kGive)));
}

TEST_F(DuelTest, TwoPlayersBefriendAndOneDuelsTheOthersFormationWhileItPlaysOn) {
    // A second client on the same server. Whatever its handler is given counts as a failure of
    // this test, so trouble on the other side does not pass unnoticed.
    support::Driver partner(*this, [](std::string_view line) { ADD_FAILURE() << "the partner's client: " << line; });
    // Logs in first, so that the account with this name exists and is online when the other player
    // adds it.
    partner.logIn({.level = 20, .edit = [](auto& account) { account.mutable_member()->set_name("赫拉"); }});
    logInWith(std::vector<int>{});
    openPanel();
    typeAndConfirm("赫拉");
    ASSERT_THAT(names(), ElementsAre("赫拉"));
    EXPECT_EQ(feature().friendList[0].isonline(), 1);
    openCard("赫拉");
    const auto& lineup = feature().selFriend->lineupgpb();
    EXPECT_EQ(std::ssize(feature().challengePopup()->heroIcons()), lineup.location_size());
    std::vector<int> theirs;
    // The partner's own client says which heroes it has placed, and the card must show the same
    // ids. Their order may differ, so it is not compared.
    for (const auto& point : partner.player().formations.placedHeroes(1)) theirs.push_back(point->templateId);
    std::vector<int> shownHeroes;
    for (const auto& place : lineup.location()) shownHeroes.push_back(place.battlegeneral().generalid());
    EXPECT_THAT(shownHeroes, UnorderedElementsAreArray(theirs));

    tap(challenge::kChallenge);
    waitFor(prebattle::tag::kAttack);
    wait(0.5);
    tap(prebattle::tag::kAttack);
    waitUntil([&] { return bool(prebattle().battleResult()); }, 240);
    // The one challenged hears nothing of it.
    EXPECT_EQ(partner.socket().received().count(code::PVP_FRIEND_FIGHTSTAR), 0);
    // The partner is still in its city: the duel was fought against its formation and did not draw
    // its client in.
    EXPECT_TRUE(partner.game().feature<city::City>().scene());
}

TEST_F(DuelTest, TheServerRefusesADuelWithNobodyOrOneself) {
    logInWith(std::vector<int>{});
    for (const std::string name : {"无此人", kOwnName}) {
        SCOPED_TRACE(name);
        // Called on the feature itself, since neither name has a row or a card to start from.
        feature().requestChallengeData(name);
        wait(0.5);
        EXPECT_TRUE(shown(core::tag::kAlertOk));
        EXPECT_FALSE(prebattle().fightBeginView());
        // Dismissed before the next round, or its alert check would be met by the one left from
        // this round.
        tap(core::tag::kAlertOk);
        wait(0.5);
    }
}

} // namespace
