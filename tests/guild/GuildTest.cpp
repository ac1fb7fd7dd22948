/*
 * Plays the guild screens from the player's side against the development server: taps go out as
 * requests, the replies change the feature's data, and the open screens redraw from it. GuildHand
 * holds the steps for whichever client it is given, so a second player can go through the same
 * screens; GuildTest adds the server's state and ways to prepare it. Replies need time, so a wait
 * follows a step that sends something. The tests compare what is on screen, what the client keeps,
 * what was sent and, in places, what the server holds.
 */
#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "core/WindowTags.h"
#include "core/routes/Login.h"
#include "core/routes/Social.h"
#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "devserver/account/Holdings.h"
#include "devserver/challenges/Showing.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatTags.h"
#include "features/chat/ChatView.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/friends/Friends.h"
#include "features/guild/Guild.h"
#include "features/guild/apply/GuildApplyTags.h"
#include "features/guild/apply/GuildApplyView.h"
#include "features/guild/create/GuildCreatView.h"
#include "features/guild/create/GuildCreateTags.h"
#include "features/guild/home/GuildHomeTags.h"
#include "features/guild/home/GuildHomeView.h"
#include "features/guild/list/GuildListTags.h"
#include "features/guild/list/GuildListView.h"
#include "features/guild/members/GuildMemberListView.h"
#include "features/guild/members/GuildMemberTags.h"
#include "features/guild/notice/GuildNoticeTags.h"
#include "features/guild/notice/GuildNoticeView.h"
#include "features/login/Login.h"
#include "features/login/scene/LoginSceneTags.h"
#include "gui/BitmapLabel.h"
#include "gui/Button.h"
#include "gui/CursorTextField.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "gui/TextArea.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "protocol/awardType.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

using namespace testing;
namespace code = proto::code;
namespace pb = proto::guild;

namespace {

constexpr auto kOwnName = "雅典娜";
constexpr auto kPartnerName = "赫拉";
constexpr auto kGuildName = "奥林匹斯";

support::Driver::Account named(const char* name) {
    // The lambda keeps the pointer, not a copy of the text, so the name has to live until the
    // login has run it. The constants above do.
    return {.level = 20, .edit = [name](devserver::state::Account& account) {
                account.mutable_member()->set_name(name);
                // Enough silver to found a guild; the founding test subtracts the cost from this
                // same number.
                account.mutable_member()->set_silvercoin(200000);
            }};
}

/// Plays one client through the guild screens.
struct GuildHand {
    // Borrowed, so the driver must outlive the hand. For the fixture's own player this is the test
    // itself.
    support::Driver& driver;

    guild::Guild& feature() { return driver.game().feature<guild::Guild>(); }
    // Goes by the route instead of the city's button. The same call ends on the home for a member
    // and on the ranking for a player without a guild.
    void open() {
        driver.context().navigator.go(core::route::Guild{});
        driver.wait(1);
    }
    // Works only for a player without a guild, since the way to the dialog is a button on the
    // ranking, and needs the silver that named() gives. It ends with the home open.
    void found(const std::string& name) {
        open();
        driver.tap(guild::list::tag::kCreate);
        driver.wait(0.5);
        // Puts the name in directly, without the keyboard.
        driver.widget<gui::CursorTextField>(guild::create::tag::kNameField)->setText(name);
        driver.tap(guild::create::tag::kConfirm);
        driver.wait(1);
    }
    // Rows are named after the guild or player they show, so the name serves as the key. An empty
    // Ref means that no row on the current page has it; other pages are not looked at.
    gui::Ref<gui::Widget> row(const std::vector<gui::Ref<gui::Widget>>& rows, const std::string& name) {
        for (const auto& each : rows) {
            if (each->name() == name) return each;
        }
        return {};
    }
    /// Pages the ranking until the guild shows, and taps its button.
    void applyTo(const std::string& name) {
        // Goes forwards from the page on show, ten pages at most, so that a missing guild ends in
        // the failure below instead of an endless loop. The rows are read again on every turn
        // because the reply brings new ones.
        for (int page = 0; page < 10 && !row(feature().list()->rows(), name); ++page) {
            driver.tap(guild::list::tag::kNext);
            driver.wait(0.5);
        }
        const auto guildRow = row(feature().list()->rows(), name);
        // ASSERT leaves this method but not the test that called it. It also needs a void return
        // type, which is why these steps give nothing back.
        ASSERT_TRUE(guildRow) << name;
        // One button applies and withdraws, so calling this twice for the same guild takes the
        // application back.
        driver.tapNode(guildRow->get(guild::list::tag::kJoin));
        driver.wait(0.5);
    }
    void openMembers() {
        driver.tap(guild::home::tag::kHall);
        driver.wait(1);
        ASSERT_TRUE(feature().memberList());
    }
    /// Opens the menu on that member's row and taps one of its buttons.
    void act(const std::string& member, gui::Tag button) {
        const auto memberRow = row(feature().memberList()->rows(), member);
        ASSERT_TRUE(memberRow) << member;
        driver.tapNode(memberRow->get(guild::members::tag::kBackground));
        // clickItem() is the open menu and is empty while none is open. One's own row opens none,
        // so this step can't be used on oneself.
        ASSERT_TRUE(feature().memberList()->clickItem());
        driver.tapNode(feature().memberList()->clickItem()->get(button));
        driver.wait(0.5);
    }
    std::vector<std::string> shownNames(const std::vector<gui::Ref<gui::Widget>>& rows) {
        std::vector<std::string> names;
        for (const auto& each : rows) names.push_back(each->name());
        return names;
    }
    std::string textIn(const gui::Ref<gui::Widget>& row, gui::Tag tag) {
        // A copy, which the caller may keep after the row has been redrawn.
        return std::string(row->get(tag)->shownText());
    }
};

class GuildTest : public support::GameTest {
protected:
    GuildHand hand{*this};
    guild::Guild& feature() { return hand.feature(); }
    devserver::Guilds& guilds() { return server().features().guilds; }
    devserver::Population& population() { return server().features().population; }
    std::string nameOf(std::int64_t accountId) {
        // The account has to exist: what the search finds is used without a check.
        return server().context().database.findAccount(accountId)->member().name();
    }

    /// The player joins the guild at the top of the ranking before logging in.
    void logInToTopGuild(int position) {
        logIn({.level = 20, .edit = [this, position](devserver::state::Account& account) {
                   account.mutable_member()->set_name(kOwnName);
                   auto& top = *guilds().ranking().front();
                   // One president and one vice-president.
                   for (auto& other : *top.mutable_members()) {
                       // The present holder steps down to make room for the player. Asked for an
                       // ordinary position, the loop changes nothing.
                       if (other.position() == position) other.set_position(pb::MemberPosition_Normal);
                   }
                   // Added after the loop, which would otherwise demote the player too.
                   auto& member = *top.add_members();
                   member.set_accountid(account.id());
                   member.set_position(position);
                   member.set_contribution(5);
               }});
    }
    void tapConfirm() {
        tap(core::tag::kConfirmOk);
        // Time for the confirmed request to be answered, so that the caller can check the result
        // at once.
        wait(0.5);
    }
};

TEST(GuildPages, WholePagesAndOneWithoutGuildsOrWithoutAPageSize) {
    struct Case {
        int count, size, pages;
    };
    // The count is divided by the size and rounded up, but never below one page: 5 by 4 gives 2,
    // and 0 by 4 gives 1. A size of zero or less gives one page instead of a division.
    for (const auto& [count, size, pages] :
         {Case{0, 4, 1}, Case{3, 4, 1}, Case{4, 4, 1}, Case{5, 4, 2}, Case{9, 8, 2}, Case{7, 0, 1}, Case{7, -3, 1}}) {
        EXPECT_EQ(guild::pageCountOf(count, size), pages) << count << " by " << size;
    }
}

TEST_F(GuildTest, TheCitysFirstBuildKeepsTheRecordQuietlyAndTheGuildButtonOpensTheHome) {
    logInToTopGuild(pb::MemberPosition_Normal);
    ASSERT_TRUE(feature().guildInfo());
    EXPECT_EQ(feature().guildInfo()->guildname(), guilds().ranking().front()->name());
    // The record came with the login, yet no window opened: that is left to the player's own
    // request.
    EXPECT_FALSE(feature().home());
    EXPECT_FALSE(feature().list());

    player().functions.openFunList.insert(18);
    player().functions.opened();
    wait(1);
    tap(gui::Tag{15});
    wait(1);
    ASSERT_TRUE(feature().home());
    EXPECT_TRUE(sees(feature().guildInfo()->guildname()));
    // An ordinary member has no applications desk.
    EXPECT_FALSE(offers(guild::home::tag::kApplications));
    for (const gui::Tag placeholder :
         {guild::home::tag::kShop, guild::home::tag::kAltar, guild::home::tag::kDemonGod, guild::home::tag::kDungeon}) {
        // Counted before the tap and compared after it, which shows that these buttons answer on
        // the client and send nothing.
        const int sent = static_cast<int>(socket().sent().frames().size());
        tap(placeholder);
        EXPECT_TRUE(sees("暂未开放"));
        EXPECT_EQ(static_cast<int>(socket().sent().frames().size()), sent);
        // Lets the message go away, so that the next button can't pass on the one left by the
        // button before it.
        wait(2);
    }
    tap(guild::home::tag::kClose);
    EXPECT_FALSE(feature().home());
}

TEST_F(GuildTest, WithoutAGuildTheRankingPagesAppliesAndWithdraws) {
    logIn(named(kOwnName));
    EXPECT_FALSE(feature().guildInfo());
    // The city's first request kept the first page and opened nothing.
    EXPECT_EQ(feature().pages.infoGuildList.size(), 4U);
    EXPECT_FALSE(feature().list());
    hand.open();
    ASSERT_TRUE(feature().list());
    const int count = static_cast<int>(guilds().ranking().size());
    // Rounded up: with 9 guilds, 12 / 4 gives the three pages.
    const int pages = (count + 3) / 4;
    EXPECT_TRUE(sees(fmt::format("1/{}", pages)));
    const auto& rows = feature().list()->rows();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(hand.shownNames(rows)[0], guilds().ranking()[0]->name());
    EXPECT_TRUE(rows[0]->get(guild::list::tag::kBadge)->isVisible());
    EXPECT_EQ(rows[1]->get<gui::Image>(guild::list::tag::kBadge)->imagePath(), "newSource/newSource/guild/rank_2.png");
    EXPECT_FALSE(rows[3]->get(guild::list::tag::kBadge)->isVisible());
    // The fourth row has its rank as a number and no badge, unlike the two checked above it.
    EXPECT_EQ(hand.textIn(rows[3], guild::list::tag::kRank), "4");
    EXPECT_TRUE(offers(guild::list::tag::kCreate));

    // The arrows look alike on every page. Previous on the first page asks for it again; next moves the page at once,
    // and the screen shows it when it comes.
    const auto arrowsAlike = [&] {
        EXPECT_TRUE(feature().list()->get(guild::list::tag::kPrevious)->isBright());
        EXPECT_TRUE(feature().list()->get(guild::list::tag::kNext)->isBright());
    };
    arrowsAlike();
    tap(guild::list::tag::kPrevious);
    EXPECT_EQ(socket().sent().last<pb::CTSGetGuildList>(code::GUILD_GET_LISTINFO).index(), 1);
    tap(guild::list::tag::kNext);
    EXPECT_EQ(feature().pages.currPage, 2);
    wait(0.5);
    EXPECT_TRUE(sees(fmt::format("2/{}", pages)));
    // Ranks go on across pages: the second page of four starts at 5.
    EXPECT_EQ(hand.textIn(feature().list()->rows()[0], guild::list::tag::kRank), "5");
    arrowsAlike();

    const std::string target = feature().list()->rows()[1]->name();
    const auto join = feature().list()->rows()[1]->get<gui::Button>(guild::list::tag::kJoin);
    EXPECT_EQ(join->text(), "申请加入");
    tapNode(join);
    wait(0.5);
    // The row is looked up again by name, because the answer may have redrawn the list and the
    // rows held from before would be out of date.
    EXPECT_EQ(hand.row(feature().list()->rows(), target)->get<gui::Button>(guild::list::tag::kJoin)->text(),
              "取消申请");
    // The server holds it, so a new opening shows it too.
    tap(guild::list::tag::kClose);
    hand.open();
    // The list opens on its first page again and the target is on the second, so this pages
    // forward to it. Its button now withdraws, hence the one cancel request counted below.
    hand.applyTo(target);
    EXPECT_EQ(hand.row(feature().list()->rows(), target)->get<gui::Button>(guild::list::tag::kJoin)->text(),
              "申请加入");
    EXPECT_EQ(socket().sent().count(code::GUILD_CANCEL_APPLY), 1);

    tap(guild::list::tag::kSearch);
    // Searching with an empty field asks for a name.
    EXPECT_TRUE(sees("请输入要搜索的公会名称"));
}

TEST_F(GuildTest, ARankingPageAtEitherEndOfTheNumbersRanksAndTurnsWithoutOverflowing) {
    logIn(named(kOwnName));
    hand.open();
    ASSERT_TRUE(feature().list());
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    const auto page = [&](int number, int size) {
        pb::STCGetGuildList reply;
        reply.set_pagenum(number);
        reply.set_guildtotlenum(kMost);
        reply.set_numonpage(size);
        reply.add_guilds()->set_guildname("极远");
        // Pushed to the client without a request, which lets the page number be one that the
        // server would not send.
        socket().push(code::GUILD_GET_LISTINFO, reply);
        wait(0.5);
    };
    page(kMost - 1, 3);
    // The rank is (page - 1) * size + 1: 2147483645 * 3 + 1 = 6442450936. That is more than an int
    // holds, so it has to be worked out in a wider type.
    EXPECT_EQ(hand.textIn(feature().list()->rows()[0], guild::list::tag::kRank), "6442450936");
    page(kMost, 3);
    const int last = feature().pages.countPage;
    tap(guild::list::tag::kNext);
    // Next is held to the last page of the count. Adding one to the largest int would overflow.
    EXPECT_EQ(socket().sent().last<pb::CTSGetGuildList>(code::GUILD_GET_LISTINFO).index(), last);
    page(kLeast, 3);
    // The same at the other end: one less than the smallest int can't be held, and the request
    // asks for page 1.
    tap(guild::list::tag::kPrevious);
    EXPECT_EQ(socket().sent().last<pb::CTSGetGuildList>(code::GUILD_GET_LISTINFO).index(), 1);
}

TEST_F(GuildTest, FoundingRefusesAnEmptyNameThenOpensTheHomeInPlaceOfTheListAndTheDialog) {
    logIn(named(kOwnName));
    hand.open();
    tap(guild::list::tag::kCreate);
    wait(0.5);
    tap(guild::create::tag::kConfirm);
    EXPECT_TRUE(sees("请输入要创建公会的名字"));
    // The empty name is turned down on the client, before any request.
    EXPECT_EQ(socket().sent().count(code::GUILD_SETUP_OPERATION), 0);
    // The field takes no longer a name than the server founds.
    static_assert(guild::Guild::kLongestName == devserver::Guilds::kLongestName);
    const auto field = widget<gui::CursorTextField>(guild::create::tag::kNameField);
    tapNode(field);
    type("一二三四五六七八九十");
    // The limit counts characters, not bytes: of ten typed, eight stay.
    EXPECT_EQ(field->text(), "一二三四五六七八");
    field->setText(kGuildName);
    tap(guild::create::tag::kConfirm);
    wait(1);
    ASSERT_TRUE(feature().home());
    EXPECT_FALSE(feature().list());
    EXPECT_FALSE(feature().creation());
    EXPECT_EQ(widget<gui::Label>(guild::home::tag::kTitle)->shownText(), kGuildName);
    // The founder is the president and so sees the desk that an ordinary member is not offered.
    EXPECT_TRUE(offers(guild::home::tag::kApplications));
    // The cost comes as an award of the founding.
    const auto award = socket().received().last<proto::award::AwardRes>(code::AWARD);
    EXPECT_EQ(award.source(), proto::award::GUILD_SETUP);
    // The client's gold follows from that award, so it matches the silver the account started with
    // less the cost.
    EXPECT_EQ(player().member.gold, 200000 - devserver::Guilds::kFoundingGold);

    // A taken name is the server's to refuse; the dialog stays for another.
    tap(guild::home::tag::kClose);
    EXPECT_TRUE(game().feature<chat::Chat>().hasGuild());
}

TEST_F(GuildTest, AnOfficerAcceptsAppointsKicksHandsOverAndQuits) {
    logIn(named(kOwnName));
    hand.found(kGuildName);
    tap(guild::home::tag::kApplications);
    wait(1);
    ASSERT_TRUE(feature().applications());
    auto applicants = hand.shownNames(feature().applications()->rows());
    // Asserted before the first three are taken by index below.
    ASSERT_EQ(applicants.size(), static_cast<std::size_t>(devserver::Guilds::kFirstApplicants));
    EXPECT_TRUE(sees("1/1"));
    const std::string vice = applicants[0], kicked = applicants[1], refused = applicants[2];
    for (const auto& [name, button, toast] : {std::tuple{vice, guild::apply::tag::kApprove, "玩家成功加入"},
                                              {kicked, guild::apply::tag::kApprove, "玩家成功加入"},
                                              {refused, guild::apply::tag::kRefuse, "成功拒绝玩家"}}) {
        tapNode(hand.row(feature().applications()->rows(), name)->get(button));
        wait(0.3);
        EXPECT_TRUE(sees(toast));
        EXPECT_FALSE(hand.row(feature().applications()->rows(), name));
        // The first two answers show the same words, so the message has to be gone before the next
        // one is looked for.
        wait(1.5);
    }
    tap(guild::apply::tag::kClose);

    hand.openMembers();
    // In any order: what matters here is who is listed, and the refused applicant is not.
    EXPECT_THAT(hand.shownNames(feature().memberList()->rows()), UnorderedElementsAre(kOwnName, vice, kicked));
    // No menu on one's own row; a president's has five buttons.
    tapNode(hand.row(feature().memberList()->rows(), kOwnName)->get(guild::members::tag::kBackground));
    EXPECT_FALSE(feature().memberList()->clickItem());
    hand.act(vice, guild::members::tag::kAppoint);
    EXPECT_TRUE(sees("是否任命该成员为副会长？"));
    // Appointing waits for this confirmation. Kicking and handing over, further down, go out
    // without one.
    tapConfirm();
    EXPECT_EQ(hand.textIn(hand.row(feature().memberList()->rows(), vice), guild::members::tag::kPosition), "副会长");
    EXPECT_FALSE(feature().memberList()->clickItem());
    tapNode(hand.row(feature().memberList()->rows(), vice)->get(guild::members::tag::kBackground));
    // For a vice-president the same button removes from office, so its text depends on the member
    // whose row was tapped.
    EXPECT_EQ(feature().memberList()->clickItem()->get<gui::Button>(guild::members::tag::kAppoint)->text(), "卸任官职");
    EXPECT_FALSE(feature().memberList()->clickItem()->get(guild::members::tag::kChat)->isVisible());
    // A touch beside the menu closes it.
    tapAt({10, 10});
    EXPECT_FALSE(feature().memberList()->clickItem());

    hand.act(kicked, guild::members::tag::kKick);
    EXPECT_FALSE(hand.row(feature().memberList()->rows(), kicked));
    // Three members less one: the kept record is brought up to date along with the list.
    EXPECT_EQ(feature().guildInfo()->guildmembernum(), 2);

    hand.act(vice, guild::members::tag::kHandOver);
    EXPECT_EQ(hand.textIn(hand.row(feature().memberList()->rows(), vice), guild::members::tag::kPosition), "会长");
    // The old president becomes an ordinary member, not the vice-president.
    EXPECT_EQ(hand.textIn(hand.row(feature().memberList()->rows(), kOwnName), guild::members::tag::kPosition), "成员");
    // The record keeps its president until it is asked for again; the server does not.
    EXPECT_EQ(feature().guildInfo()->guildpresident(), kOwnName);
    // Now an ordinary member: the menu offers a friend request and a spar only.
    tapNode(hand.row(feature().memberList()->rows(), vice)->get(guild::members::tag::kBackground));
    EXPECT_TRUE(canTap(feature().memberList()->clickItem()->get(guild::members::tag::kSpar)));
    EXPECT_FALSE(canTap(feature().memberList()->clickItem()->get(guild::members::tag::kKick)));
    tapAt({10, 10});

    tap(guild::members::tag::kQuit);
    EXPECT_TRUE(sees("是否确定退出公会？"));
    tapConfirm();
    wait(0.5);
    // Quitting clears the record, closes the guild's windows and brings back the ranking, where
    // founding is offered again. The chat is told as well.
    EXPECT_FALSE(feature().guildInfo());
    EXPECT_FALSE(feature().home());
    EXPECT_FALSE(feature().memberList());
    ASSERT_TRUE(feature().list());
    EXPECT_TRUE(offers(guild::list::tag::kCreate));
    EXPECT_FALSE(game().feature<chat::Chat>().hasGuild());
}

TEST_F(GuildTest, ApplicationsPageByEightAndAnAnswerLeavesTheLastPageEmptyWithItsCount) {
    logIn(named(kOwnName));
    hand.found(kGuildName);
    // Six more residents without a guild ask to join.
    auto& applications =
        *devserver::guildOfMember(server().context().database.world(), account().id())->mutable_applications();
    for (const auto& resident : population().residents()) {
        // Nine is one more than a page of eight holds, which leaves a single application on the
        // second page.
        if (applications.size() == 9) break;
        const bool asked = std::ranges::any_of(
            applications, [&](const auto& application) { return application.accountid() == resident.accountid(); });
        // Residents who already applied or belong to a guild are passed over, so no one is in the
        // list twice.
        if (asked || devserver::guildOfMember(server().context().database.world(), resident.accountid())) continue;
        auto& application = *applications.Add();
        application.set_id(server().context().database.newId());
        application.set_accountid(resident.accountid());
    }
    tap(guild::home::tag::kApplications);
    wait(1);
    EXPECT_TRUE(sees("1/2"));
    EXPECT_EQ(feature().applications()->rows().size(), 8U);
    // Both arrows stand on every page; at either end a press keeps the page.
    tap(guild::apply::tag::kPrevious);
    EXPECT_TRUE(sees("1/2"));
    tap(guild::apply::tag::kNext);
    EXPECT_TRUE(sees("2/2"));
    tap(guild::apply::tag::kNext);
    EXPECT_TRUE(sees("2/2"));
    ASSERT_EQ(feature().applications()->rows().size(), 1U);
    const std::string last = feature().applications()->rows()[0]->name();
    // Applications are shown in the order they were added, so the newest is the one alone on the
    // last page.
    EXPECT_EQ(last, nameOf(applications.rbegin()->accountid()));
    tapNode(feature().applications()->rows()[0]->get(guild::apply::tag::kApprove));
    wait(0.5);
    EXPECT_TRUE(feature().applications()->rows().empty());
    // Eight are left, which would fit one page, but an answer does not work out the count again.
    // The empty page stays until the player turns back.
    EXPECT_TRUE(sees("2/2"));
    tap(guild::apply::tag::kPrevious);
    EXPECT_EQ(feature().applications()->rows().size(), 8U);
}

TEST_F(GuildTest, ASecondPlayerIsAcceptedHearsTheGuildAndLosesItAllWhenExpelled) {
    logIn(named(kOwnName));
    // A second client of the same server. A line handed to this callback fails the test, so
    // trouble in the partner's client is not lost.
    support::Driver partner(*this, [](std::string_view line) { ADD_FAILURE() << "the partner's client: " << line; });
    partner.logIn(named(kPartnerName));
    GuildHand other{partner};
    // The guild has to exist before the partner opens the ranking, or the search through its pages
    // would not find it.
    hand.found(kGuildName);
    other.open();
    other.applyTo(kGuildName);

    tap(guild::home::tag::kApplications);
    wait(1);
    tapNode(hand.row(feature().applications()->rows(), kPartnerName)->get(guild::apply::tag::kApprove));
    wait(0.5);
    tap(guild::apply::tag::kClose);

    // The partner's ranking was opened before the approval. Closing and opening it asks the server
    // again, which now leads to the home.
    partner.tap(guild::list::tag::kClose);
    other.open();
    ASSERT_TRUE(other.feature().home());
    EXPECT_FALSE(partner.offers(guild::home::tag::kApplications));
    partner.tap(guild::home::tag::kNotice);
    partner.wait(0.5);
    ASSERT_TRUE(other.feature().notice());
    EXPECT_FALSE(partner.offers(guild::notice::tag::kEdit));
    // Two members of twenty: the founder and the partner.
    EXPECT_TRUE(partner.sees("2/20"));
    partner.tap(guild::notice::tag::kClose);

    // A guild line reaches the member, and no one outside.
    support::Driver stranger(*this, [](std::string_view line) { ADD_FAILURE() << "the stranger's client: " << line; });
    stranger.logIn(named("阿波罗"));
    tap(guild::home::tag::kClose);
    tap(city::tag::kChat);
    wait(0.5);
    tap(chat::tag::kGuildTab);
    widget<gui::CursorTextField>(chat::tag::kInput)->setText("今晚八点集合");
    tap(chat::tag::kSend);
    partner.wait(0.5);
    const auto& heard = partner.game().feature<chat::Chat>().guildChannel;
    // Exactly one line: the message arrived, and it arrived once.
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard.back().name, kOwnName);
    EXPECT_EQ(heard.back().msg, "今晚八点集合");
    EXPECT_TRUE(stranger.game().feature<chat::Chat>().guildChannel.empty());
    tap(chat::tag::kClose);

    // The home was closed to reach the chat, so it is opened again before going to the members.
    hand.open();
    hand.openMembers();
    hand.act(kPartnerName, guild::members::tag::kKick);
    // The expelled player's next look finds no guild: the ways to join are back, and the guild channel is shut.
    partner.tap(guild::home::tag::kClose);
    other.open();
    EXPECT_FALSE(other.feature().guildInfo());
    ASSERT_TRUE(other.feature().list());
    EXPECT_TRUE(partner.offers(guild::list::tag::kCreate));
    EXPECT_FALSE(partner.game().feature<chat::Chat>().hasGuild());
}

TEST_F(GuildTest, TheNoticeIsEditedByAnOfficerWithinTheServersLimitAndARefusalSaysWhy) {
    logIn(named(kOwnName));
    hand.found(kGuildName);
    tap(guild::home::tag::kNotice);
    wait(0.5);
    ASSERT_TRUE(feature().notice());
    const std::string first = feature().guildInfo()->guildnotice();
    EXPECT_TRUE(sees(first));
    EXPECT_TRUE(sees("1/20"));
    const auto input = feature().notice()->get(guild::notice::tag::kInput);
    EXPECT_FALSE(input->isVisible());
    // One button does both jobs: the first tap shows the field and turns it into the confirm
    // button, the next one sends.
    tap(guild::notice::tag::kEdit);
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(widget<gui::Button>(guild::notice::tag::kEdit)->text(), "确定");
    tap(guild::notice::tag::kEdit);
    EXPECT_TRUE(sees("请输入要修改的公会公告内容"));
    // The empty text is refused on the client, and the editing goes on.
    EXPECT_TRUE(feature().notice()->isEdit());

    const auto field = input->get<gui::TextArea>(guild::notice::tag::kInputField);
    field->setText("周末一起爬塔\n别忘了互送体力");
    tap(guild::notice::tag::kEdit);
    wait(0.5);
    EXPECT_TRUE(sees("公会公告修改成功"));
    // The line feed comes through the save unchanged.
    EXPECT_EQ(feature().guildInfo()->guildnotice(), "周末一起爬塔\n别忘了互送体力");
    EXPECT_EQ(widget<gui::Button>(guild::notice::tag::kEdit)->text(), "编辑");
    // Emptied after a save, so that the next edit doesn't start from the old text.
    EXPECT_TRUE(field->text().empty());

    // The field keeps to the server's limit. What a client without it sends is refused, the refusal says why, and
    // what was not saved does not stay on show.
    static_assert(guild::Guild::kLongestNotice == devserver::Guilds::kLongestNotice);
    tap(guild::notice::tag::kEdit);
    tap(guild::notice::tag::kInput);
    // Typing is cut at the limit: twenty characters too many are dropped.
    type(std::string(guild::Guild::kLongestNotice + 20, 'x'));
    EXPECT_EQ(field->text(), std::string(guild::Guild::kLongestNotice, 'x'));
    // setText is not cut, unlike typing. That is how one character too many gets as far as the
    // server, whose refusal is the point here.
    field->setText(std::string(guild::Guild::kLongestNotice + 1, 'x'));
    tap(guild::notice::tag::kEdit);
    wait(0.5);
    EXPECT_TRUE(sees("公会公告未能保存，公告最多100个字"));
    // The last saved notice is back on show, and it is still there after the window is opened
    // anew.
    EXPECT_EQ(widget<gui::Label>(guild::notice::tag::kNotice)->text(), "周末一起爬塔\n别忘了互送体力");
    tap(guild::notice::tag::kClose);
    tap(guild::home::tag::kNotice);
    wait(0.5);
    EXPECT_EQ(widget<gui::Label>(guild::notice::tag::kNotice)->text(), "周末一起爬塔\n别忘了互送体力");
}

TEST_F(GuildTest, ANoticeLongerThanTheParchmentScrollsInsideIt) {
    logIn(named(kOwnName));
    hand.found(kGuildName);
    tap(guild::home::tag::kNotice);
    tap(guild::notice::tag::kEdit);
    feature()
        .notice()
        ->get(guild::notice::tag::kInput)
        ->get<gui::TextArea>(guild::notice::tag::kInputField)
        ->setText("一号\n二号\n三号\n四号\n五号\n六号\n七号\n八号\n九号");
    tap(guild::notice::tag::kEdit);
    wait(0.5);
    tap(guild::notice::tag::kClose);
    tap(guild::home::tag::kNotice);
    wait(0.5);

    const auto lines = feature().notice()->get<gui::ScrollView>(guild::notice::tag::kNoticeLines);
    const auto notice = widget<gui::Label>(guild::notice::tag::kNotice);
    const engine::Rect view = lines->worldBounds();
    const engine::Rect text = notice->worldBounds();
    // It opens on its first line, and what lies below the view is cut away rather than drawn past the rim.
    EXPECT_GT(text.height, view.height);
    EXPECT_NEAR(text.top(), view.top(), 8);
    // Y grows upwards, so a rect's y is its lower edge: the text reaches below the view.
    EXPECT_LT(text.y, view.y);
    // worldBounds is the whole label and shownBounds the part left after clipping. Half a unit
    // allows for rounding.
    EXPECT_LE(notice->shownBounds().y, view.y + 0.5f);
    drag({view.center().x, view.y + 10}, {view.center().x, view.top() - 10});
    wait(1);
    // Dragged up to its end, the last line rests on the lower edge of the view, as the first did
    // on the upper one.
    EXPECT_NEAR(notice->worldBounds().y, view.y, 8);
}

TEST_F(GuildTest, TheOwnRowShowsTheFightingForceOfTheTopBar) {
    logInToTopGuild(pb::MemberPosition_Manager);
    // The arena's formation keeps one hero of the campaign's, which the top bar sums.
    auto& arena = devserver::lineupOf(account(), proto::lineup::pvp);
    *arena.mutable_point() = devserver::lineupOf(account(), proto::lineup::pve).point();
    // With a single hero, the cut below would change nothing and both formations would have the
    // same strength.
    ASSERT_GT(arena.point_size(), 1);
    arena.mutable_point()->DeleteSubrange(1, arena.point_size() - 1);
    const std::int64_t topBar = player::getRoleFightingForcePve(player());
    // The two numbers must differ, or the row could show the arena's and still pass.
    ASSERT_GT(topBar, devserver::fightingOf(server().context().tables, account(), proto::lineup::pvp));
    hand.open();
    hand.openMembers();
    const auto& members = feature().members.memberInfoList;
    const auto own = std::ranges::find(members, std::string(kOwnName), &pb::GuildMemberInfo::name);
    ASSERT_NE(own, members.end());
    // The data and the text on screen are both checked, and both have the campaign's number, as
    // the top bar does.
    EXPECT_EQ(own->rolepower(), topBar);
    EXPECT_TRUE(sees(fmt::format("战斗力:{}", topBar)));
}

TEST_F(GuildTest, TheMemberListPagesSortsAndOffersWhatTheViewersRankAllows) {
    logInToTopGuild(pb::MemberPosition_Manager);
    const auto& top = *guilds().ranking().front();
    const int count = top.members_size();
    // More than two pages of four, so the second page is full and turning to it leaves neither end
    // at once.
    ASSERT_GT(count, 8);
    hand.open();
    // The vice-president, known by name, sees the applications and may edit the notice.
    EXPECT_EQ(feature().guildInfo()->guildmanager(), kOwnName);
    EXPECT_TRUE(offers(guild::home::tag::kApplications));
    tap(guild::home::tag::kNotice);
    EXPECT_TRUE(offers(guild::notice::tag::kEdit));
    tap(guild::notice::tag::kClose);
    hand.openMembers();
    const int pages = (count + 3) / 4;
    EXPECT_TRUE(sees(fmt::format("1/{}", pages)));
    EXPECT_EQ(feature().memberList()->rows().size(), 4U);
    tap(guild::members::tag::kNext);
    tap(guild::members::tag::kSortByName);
    // Sorting keeps the page: the second one stays open and shows the new order.
    EXPECT_TRUE(sees(fmt::format("2/{}", pages)));
    auto sorted = feature().members.memberInfoList;
    EXPECT_TRUE(std::ranges::is_sorted(sorted, {}, &pb::GuildMemberInfo::name));
    // The whole list is sorted, not just the page in sight, so the second page starts with the
    // fifth name, at index 4.
    EXPECT_EQ(hand.shownNames(feature().memberList()->rows())[0], sorted[4].name());
    tap(guild::members::tag::kSortByLastOnline);
    // In rising order, so a member who is online has a smaller value than one who has been away,
    // and comes first.
    EXPECT_TRUE(std::ranges::is_sorted(feature().members.memberInfoList, {}, &pb::GuildMemberInfo::lasttime));
    tap(guild::members::tag::kPrevious);
    // The online first, on the normal ground; the absent with the day they were last seen.
    const auto firstRow = feature().memberList()->rows()[0];
    EXPECT_EQ(hand.textIn(firstRow, guild::members::tag::kLastOnline), "在线");
    tap(guild::members::tag::kSortByPosition);
    EXPECT_EQ(hand.textIn(feature().memberList()->rows()[0], guild::members::tag::kPosition), "会长");
    const std::string president = feature().memberList()->rows()[0]->name();
    tapNode(feature().memberList()->rows()[0]->get(guild::members::tag::kBackground));
    const auto menu = feature().memberList()->clickItem();
    ASSERT_TRUE(menu);
    // What a vice-president is offered on the president's row. Kicking is among it: the client
    // does not hold it back, and the server decides at the end of this test.
    for (const auto& [tag, offered] : {std::pair{guild::members::tag::kAddFriend, true},
                                       {guild::members::tag::kSpar, true},
                                       {guild::members::tag::kKick, true},
                                       {guild::members::tag::kAppoint, false},
                                       {guild::members::tag::kHandOver, false},
                                       {guild::members::tag::kChat, false}}) {
        EXPECT_EQ(canTap(menu->get(tag)), offered) << tag.value;
    }
    // A spar brings the member's formation into the duel's pre-battle screen over the list, whose menu stays open; a
    // friend request closes it.
    tapNode(menu->get(guild::members::tag::kSpar));
    wait(1);
    EXPECT_EQ(socket().sent().last<proto::pvp::CTSFriendFight>(code::PVP_FRIEND_FIGHT).friendname(), president);
    EXPECT_TRUE(sees("开始战斗"));
    pressBack();
    wait(0.5);
    EXPECT_FALSE(sees("开始战斗"));
    // The menu was kept open under the battle screen, so the Ref held from before is still good
    // for the next tap.
    EXPECT_TRUE(feature().memberList()->clickItem());
    tapNode(menu->get(guild::members::tag::kAddFriend));
    wait(0.5);
    EXPECT_EQ(socket().sent().last<proto::chat::CTSAddFriend>(code::FRIENDS_ADD_MESSAGE).friendname(), president);
    EXPECT_FALSE(feature().memberList()->clickItem());
    // With thirty friends known, nothing goes.
    auto& known = game().feature<friends::Friends>().friendList;
    // Filled up on the client alone, with blank friends, since the limit is checked by their
    // number.
    known.resize(friends::Friends::kLimit);
    tapNode(feature().memberList()->rows()[0]->get(guild::members::tag::kBackground));
    tapNode(feature().memberList()->clickItem()->get(guild::members::tag::kAddFriend));
    EXPECT_TRUE(sees("好友人数达到上限"));
    // Still the one request from before: the full list stops the second one on the client. The
    // menu stays open, unlike after a request that was sent.
    EXPECT_EQ(socket().sent().count(code::FRIENDS_ADD_MESSAGE), 1);
    ASSERT_TRUE(feature().memberList()->clickItem());
    // The friends panel empties its list as it closes; the count of the last list still holds the limit.
    known.clear();
    game().feature<friends::Friends>().friendCount = friends::Friends::kLimit;
    // The message from the last try has to go first, or the check below would find that one.
    wait(2);
    tapNode(feature().memberList()->clickItem()->get(guild::members::tag::kAddFriend));
    EXPECT_TRUE(sees("好友人数达到上限"));
    EXPECT_EQ(socket().sent().count(code::FRIENDS_ADD_MESSAGE), 1);

    // A vice-president may not expel the president: the server says so.
    tapNode(feature().memberList()->clickItem()->get(guild::members::tag::kKick));
    wait(0.5);
    // The refusal comes as an alert, and the list keeps its members, because the client removes no
    // one until the server agrees.
    EXPECT_TRUE(shown(core::tag::kAlertOk));
    EXPECT_EQ(feature().members.memberInfoList.size(), static_cast<std::size_t>(count));
}

TEST_F(GuildTest, RepliesToAClosedListKeepTheirDataAndTheNextAccountInheritsNoGuild) {
    logIn(named(kOwnName));
    hand.open();
    // Copied, because the list it comes from may be replaced by a reply.
    const std::int64_t id = feature().pages.infoGuildList[0].id();
    feature().sendApplyJoin(id);
    // The window goes while the answer is still on its way. The reply then has to change the kept
    // data without a list to redraw.
    feature().list()->removeFromParent();
    wait(0.5);
    EXPECT_TRUE(feature().pages.infoGuildList[0].hadapply());
    feature().sendCancelApply(id);
    wait(0.5);
    EXPECT_FALSE(feature().pages.infoGuildList[0].hadapply());

    hand.found(kGuildName);
    ASSERT_TRUE(feature().guildInfo());
    context().navigator.go(core::route::ReturnToLogin{});
    // Leaving for the login scene takes a number of frames that isn't fixed, so this waits for the
    // scene and not for a time.
    waitUntil([this] { return game().feature<login::Login>().isInLoginScene(); });
    // What the last account knew of its guild goes with it. Left in place, it would show the next
    // player a guild that isn't theirs.
    EXPECT_FALSE(feature().guildInfo());
    EXPECT_FALSE(feature().isShowGuild);
    EXPECT_FALSE(game().feature<chat::Chat>().hasGuild());
}

} // namespace
