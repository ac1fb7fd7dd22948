/*
 * Drives the arena through its screens on a simulated client and checks the outcome on both sides.
 * Tests log in, enter through the city's arena building, tap widgets by tag and wait for the scene
 * to follow. The expected numbers come from account() and the server's database, and are compared
 * with player(), with the data that arena() keeps, and with the texts on screen. Several tests
 * skip the server for their setup: they change the arena's own data or hand a made-up reply to a
 * panel function, and then look at what is drawn. Data changed after entering shows up only when a
 * panel is opened or the arena route is gone to again.
 */
#include <gmock/gmock.h>

#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/challenges/Showing.h"
#include "engine/Scene.h"
#include "features/activities/achievements/AchievementTips.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/ChallengesGuide.h"
#include "features/challenges/arena/ArenaPanels.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/challenges/arena/ArenaView.h"
#include "features/city/Doors.h"
#include "features/formation/Formation.h"
#include "features/formation/lineup/LineUpTags.h"
#include "features/formation/lineup/NewLineUpView.h"
#include "features/inventory/Inventory.h"
#include "gui/Label.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/secreStore.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Fights.h"
#include "support/GameTest.h"
#include "support/Placing.h"
#include "widgets/Decorations.h"
#include "widgets/MyTitleListView.h"
#include "widgets/rows/ArenaRows.h"

namespace {

namespace tag = challenges::tag;
namespace code = proto::code;
// The button that accepts a confirmation popup. The refresh and the reset of the challenges both
// go through it, and their price is taken only after this tap.
constexpr gui::Tag kConfirmOk{3989};

class ArenaTest : public support::GameTest {
protected:
    challenges::Arena& arena() { return game().feature<challenges::Challenges>().arena; }
    // Counts only what went out since login, so a request made during the login itself does not
    // make this true.
    bool hasSent(int code) { return std::ranges::count(sentSinceLogin(), code) > 0; }

    // Returns only when the refresh button can be used as well, because the view alone may exist
    // before its buttons take a tap. Tests in which something else holds the buttons, such as the
    // guide, have to enter by themselves.
    void enterArena(const Account& account = {.level = 40}) {
        logIn(account);
        tap(city::tagOf(city::Building::Arena));
        waitUntil([&] { return arena().view() && offers(tag::kRefresh); });
    }

    /// Challenges the nearest opponent and watches the duel to its end, back on the arena screen. The opponents are
    /// a close match, so the band has grown a tier since the arena was entered, and wins.
    void duel() {
        for (auto& hero : *account().mutable_heroes()) hero.set_soldiersgrade(hero.soldiersgrade() + 1);
        // The challenge buttons have consecutive tags, so + 2 is the third row.
        tap(tag::kFirstChallenge + 2);
        support::attackAndLeaveResult(*this);
        // A duel that improves the best rank ends under the rank-up popup and not at a free
        // refresh button, so either of the two counts as being back.
        waitUntil([&] { return arena().view() && (offers(tag::kRefresh) || offers(tag::kRankUpOk)); });
    }
};

TEST(RankUpReward, PaysThePlacesCrossedAtTheirBandsRate) {
    const struct {
        int oldBest, newBest, reward;
    } cases[]{{2500, 2100, 40}, {2500, 1900, 80}, {2001, 1147, 256}, {1200, 800, 160}, {600, 300, 250},
              {150, 50, 550},   {100, 99, 10},    {3000, 800, 0},    {12000, 9000, 0}};
    for (const auto& [oldBest, newBest, reward] : cases) {
        EXPECT_EQ(challenges::rankUpReward(oldBest, newBest), reward) << oldBest << " -> " << newBest;
    }
}

TEST_F(ArenaTest, ADuelClimbsTheLadderAndComesBackWithItsAwardAndTheCooldown) {
    enterArena();
    // Kept from before the duel, since it serves below as the old best rank from which the reward
    // is worked out.
    const int rank = arena().data_PvpInfo->rank();
    EXPECT_TRUE(sees("10/10"));
    EXPECT_TRUE(sees(std::to_string(rank)));
    const auto points = account().member().integral();
    const auto diamonds = account().member().gold();
    duel();
    EXPECT_GT(player().member.integral, 0);
    // The client's points must equal the account's, so the award has reached both copies and not
    // just the result screen.
    EXPECT_EQ(player().member.integral, account().member().integral());
    EXPECT_GT(account().member().integral(), points);
    EXPECT_TRUE(sees("9/10"));
    EXPECT_EQ(context().analytics.reason, "竞技场");
    // Beaten from below, the best rank has risen.
    EXPECT_LT(arena().data_PvpInfo->maxrank(), rank);
    EXPECT_TRUE(sees("排名提升"));
    // The reward that the popup shows is paid.
    const int reward = challenges::rankUpReward(rank, arena().data_PvpInfo->maxrank());
    EXPECT_GT(reward, 0);
    EXPECT_EQ(account().member().gold(), diamonds + reward);
    EXPECT_EQ(player().member.getDiamond(), account().member().gold());
    const auto& modes = game().feature<challenges::Challenges>();
    // The popup has to go first: the guide finds its OK button only while it is open, and the
    // challenge button is looked up after that.
    tapNode(challenges::guide::rankUpOkButton(modes));
    EXPECT_FALSE(challenges::guide::rankUpOkButton(modes));
    EXPECT_TRUE(challenges::guide::arenaChallengeButton(modes, 3));
    EXPECT_TRUE(sees("清除冷却"));
    // The same button now carries the cooldown text, so tapping it asks about clearing the
    // cooldown and not about new opponents.
    tap(tag::kRefresh);
    EXPECT_TRUE(sees("清除挑战CD吗？"));
}

// The confirmation is followed at once by the back button, so the answer to the refresh finds no
// arena view to draw into. The new opponents must still be stored.
TEST_F(ArenaTest, ARefreshCostsTenDiamondsAndIsKeptWhenItAnswersAfterTheArenaHasGone) {
    enterArena();
    const auto diamonds = account().member().gold();
    tap(tag::kRefresh);
    EXPECT_TRUE(sees("消耗10钻石换一批玩家挑战？"));
    tap(kConfirmOk);
    // The reply comes when the player has gone back to the city.
    tap(tag::kBack);
    waitUntil([&] { return !arena().view(); });
    // Leaves time for the reply to arrive after the view has gone.
    wait(0.5);
    EXPECT_EQ(account().member().gold(), diamonds - 10);
    std::vector<std::int64_t> offered(account().arena().opponents().begin(), account().arena().opponents().end());
    std::vector<std::int64_t> kept;
    for (const auto& opponent : arena().data_curOps) kept.push_back(opponent.id());
    // Comparing the vectors checks the order of the opponents as well as their ids.
    EXPECT_EQ(kept, offered);
}

TEST_F(ArenaTest, WithoutChallengesTheRefreshButtonOffersAResetAtItsPrice) {
    enterArena();
    // Only the client's count is emptied. Going to the arena route again redraws the screen from
    // it, which the wait below recognises by the label.
    arena().data_PvpInfo->set_cont(0);
    context().navigator.go(core::route::Arena{});
    waitUntil([&] { return widget<gui::Label>(tag::kChallenges)->text() == "0/10" && offers(tag::kRefresh); });
    const auto diamonds = account().member().gold();
    EXPECT_TRUE(sees("0/10"));
    EXPECT_TRUE(sees("重置次数"));
    // Without challenges left, a challenge button opens the reset prompt as well, and no opponent
    // is requested.
    tap(tag::kFirstChallenge);
    EXPECT_TRUE(sees("花费20钻石重置挑战次数吗？（今日还剩1次）"));
    EXPECT_FALSE(hasSent(code::PVP_GET_OPPONENT));
    tap(kConfirmOk);
    waitUntil([&] { return sees("10/10"); });
    EXPECT_EQ(account().member().gold(), diamonds - 20);
    EXPECT_TRUE(sees("换一批"));
}

// The three ranks cover a place inside the table, the top, which has no better band to show, and a
// rank beyond the table. The last, 100000, is shown as place 10000 together with the note that the
// player is not yet ranked.
TEST_F(ArenaTest, TheRulesShowTheBandOfTheRankAndTheNextBetterOne) {
    enterArena();
    const struct {
        int rank;
        const char* current;
        const char* next;
    } cases[]{{7, "第7名", "400"}, {1, "第1名", "已是最高奖励"}, {100000, "第10000名", "50"}};
    for (const auto& [rank, current, next] : cases) {
        arena().data_PvpInfo->set_rank(rank);
        tap(tag::kRules);
        EXPECT_TRUE(sees(current)) << rank;
        EXPECT_TRUE(sees(next)) << rank;
        if (rank == 100000) {
            EXPECT_TRUE(sees("暂未上榜"));
        }
        // Closed before the next case, so that the panel is opened anew with the next rank and no
        // text of the previous one can satisfy the checks.
        tap(tag::kRulesClose);
    }
}

TEST_F(ArenaTest, TheRankingOpensOnlyPlayersAndTheirCardShowsTheirFormation) {
    enterArena();
    // The player takes the fourth place.
    auto& ladder = *server().context().database.world().mutable_arenaladder();
    // The ladder holds account ids in order of rank, with index 0 as rank 1. The swap therefore
    // puts the player at index 3 and keeps everybody else's id on the ladder.
    const auto self = std::ranges::find(ladder, account().id());
    std::iter_swap(self, ladder.begin() + 3);
    tap(tag::kRanking);
    waitUntil([&] { return sees("排行榜"); });
    // The ranking is the child added to the scene last. This lookup would find something else if
    // another node were put on top of it.
    const auto list = scene()->children().back().as<widgets::MyTitleListView>()->scl();
    // The player now stands at index 3, so the first row belongs to someone else and must not
    // react to a tap.
    EXPECT_FALSE(canTap(list->items().front()));
    tapNode(list->items().at(3));
    waitUntil([&] { return sees("排名") && widget(tag::kCardFormation)->childCount() > 0; });
    const auto request = socket().sent().last<proto::pvp::CTSGetRankInfo>(code::PVP_GET_RANK_INFO);
    EXPECT_EQ(std::pair(request.id(), request.ismember()), std::pair(account().id(), 1));
    EXPECT_TRUE(sees(account().member().name()));
}

TEST_F(ArenaTest, EachRankingRowStandsAtThePlaceOfItsRankAndAMissingRankLeavesItsPlaceEmpty) {
    enterArena();
    proto::pvp::STCGetRanks ranks;
    // Out of order, with rank 4 missing and one far beyond the list.
    const int places[]{5, 1, 3, 2, 1'000'000'000};
    for (const int place : places) {
        auto& entry = *ranks.add_rankgpb();
        entry.set_rank(place);
        entry.set_name("第" + std::to_string(place) + "位");
    }
    // Shown straight from the made-up message, because the ladder of the server would not yield
    // such gaps.
    challenges::showRanking(arena(), ranks);
    const auto list = scene()->children().back().as<widgets::MyTitleListView>()->scl();
    const auto rows = list->items();
    ASSERT_EQ(rows.size(), std::size(places));
    // Five places of 110, whatever the ranks say.
    const float height = list->contentSize().height;
    // The content grows with the number of rows, not with the highest rank: the entry at rank
    // 1,000,000,000 must not stretch it. It is also at least as high as the visible list.
    EXPECT_EQ(height, std::max(list->size().height, 5 * 110.0f));
    // The items keep the order of the message, so places[index] is the rank of rows[index].
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Positions are measured from the bottom of the content, so this turns the row's upper
        // edge into a distance from the top. Rank 5 belongs at (5 - 1) * 110 = 440 and rank 3 at
        // 220, with the place at 330 left empty.
        const float top = height - rows[index]->boundsInParent().top();
        // The rank becomes a float before the multiplication, since (1,000,000,000 - 1) * 110
        // would overflow an int.
        EXPECT_FLOAT_EQ(top, (static_cast<float>(places[index]) - 1) * 110) << places[index];
    }
}

TEST_F(ArenaTest, TheRulesScrollOverTheirWholeContent) {
    enterArena();
    tap(tag::kRules);
    const auto scroll = widget<gui::ScrollView>(tag::kRulesScroll);
    EXPECT_EQ(scroll->contentSize().height, 754);
    EXPECT_TRUE(sees("当前排名奖励"));
}

TEST_F(ArenaTest, TheSummaryComesWhenALevelUpOpensTheArenaAndEnteringAsksForNone) {
    logIn({.level = 19});
    // Rank 0 stands for having no arena summary yet, which is what the wait below relies on.
    ASSERT_EQ(arena().data_PvpInfo->rank(), 0);
    // Must be set before the chat message is sent, since the message is a developer command that
    // grants the experience for the level-up.
    server().context().options.developerCommands = true;
    proto::chat::CTSChatMessage command;
    command.set_channel(proto::chat::MASTER);
    command.set_msg("@gm experience=200000");
    context().socket.send(code::CHAT_CHAT_MESSAGE, command);
    waitUntil([&] { return arena().data_PvpInfo->rank() > 0; });
    EXPECT_GE(player().member.grade, 20);
    // The rank arrived without a request for it. The same check after entering shows that opening
    // the screen does not ask either.
    EXPECT_FALSE(hasSent(code::PVP_GET_INFO));
    // The arena's guide starts here and holds the other buttons.
    context().navigator.go(core::route::Arena{});
    waitUntil([&] { return bool(arena().view()); });
    EXPECT_TRUE(sees(std::to_string(arena().data_PvpInfo->rank())));
    EXPECT_FALSE(hasSent(code::PVP_GET_INFO));
}

// Both neighbours on the ladder are read, so the player must not stand first or last.
TEST_F(ArenaTest, ANewcomerJoinsBelowTheStrongerAndMeetsOpponentsAtLeastAsStrong) {
    enterArena();
    const int rank = arena().data_PvpInfo->rank();
    const auto force = player::getTableGeneralFightingForce(player(), player().formations.placedHeroes(2));
    const auto& ladder = server().context().database.world().arenaladder();
    const auto fightingAt = [&](int place) {
        // Places count from 1 and the ladder from 0, hence place - 1.
        return devserver::fightingOf(tables(), *server().context().database.findAccount(ladder[place - 1]), 2);
    };
    // An equally strong account stays above the newcomer, while the one below must be strictly
    // weaker.
    EXPECT_GE(fightingAt(rank - 1), force);
    EXPECT_LT(fightingAt(rank + 1), force);
    ASSERT_EQ(arena().data_curOps.size(), 3u);
    for (const auto& opponent : arena().data_curOps) {
        EXPECT_LT(opponent.rank(), rank);
        EXPECT_GE(opponent.fighting(), force);
        EXPECT_GE(opponent.grade(), player().member.grade);
        EXPECT_TRUE(sees(std::to_string(opponent.rank())));
    }
}

TEST_F(ArenaTest, FewerOpponentsLeaveTheirRowsEmptyAndTheirChallengesSendNothing) {
    enterArena();
    // Cuts the client's list to one opponent. The route is then gone to again to redraw the rows.
    arena().data_curOps.resize(1);
    context().navigator.go(core::route::Arena{});
    waitUntil([&] { return arena().view() && offers(tag::kRefresh); });
    EXPECT_GT(widget(tag::kFirstOpponent)->childCount(), 0u);
    EXPECT_EQ(widget(tag::kFirstOpponent + 1)->childCount(), 0u);
    EXPECT_EQ(widget(tag::kFirstOpponent + 2)->childCount(), 0u);
    EXPECT_TRUE(offers(tag::kFirstChallenge));
    // The total is compared and not one code, so a tap on an empty row may not send a message of
    // any kind.
    const auto before = sentSinceLogin().size();
    tap(tag::kFirstChallenge + 1);
    tap(tag::kFirstChallenge + 2);
    EXPECT_EQ(sentSinceLogin().size(), before);
}

TEST_F(ArenaTest, ClosingTheFormationRedrawsTheHeadsAndTheForce) {
    enterArena({.level = 40, .edit = [](auto& account) {
                    // Takes a copy of the pve lineup, turns it into the pvp one and deletes all
                    // points but the first. The arena thus starts with one hero, which leaves room
                    // for a second.
                    auto arena = account.lineups().at(proto::lineup::pve);
                    arena.set_type(proto::lineup::pvp);
                    arena.mutable_point()->DeleteSubrange(1, arena.point_size() - 1);
                    (*account.mutable_lineups())[proto::lineup::pvp] = arena;
                }});
    // Counts the head slots that have something drawn in them.
    const auto heads = [&] {
        int shown = 0;
        for (int slot = 0; slot < 5; ++slot) shown += arena().view()->get(tag::kFirstHead + slot)->childCount() > 0;
        return shown;
    };
    ASSERT_EQ(heads(), 1);
    const std::string before = arena().view()->get<gui::Label>(tag::kFightingForce)->text();
    tap(tag::kFormation);
    wait(0.5);
    tap(formation::tag::kAdjustHeroes);
    wait(1);
    const auto placed = player().formations.placedHeroes(proto::lineup::pvp);
    const auto owned = player().cards.ownedHeroes();
    // Needs an owned hero besides the placed one, since the iterator is used without a check.
    const auto benched = std::ranges::find_if(owned, [&](const auto& hero) { return hero != placed.front(); });
    const auto& screen = *game().feature<formation::Formation>().lineUpView();
    support::dropCard(*this, support::rowCentre(screen, formation::tag::kHeroList, (*benched)->id),
                      centreOf(screen.get(formation::tag::kCells[3])));
    waitUntil([&] { return player().formations.placedHeroes(proto::lineup::pvp).size() == 2; });
    // The formation already holds two heroes here, but the arena behind it still shows one. It is
    // redrawn on closing, not on each change.
    EXPECT_EQ(heads(), 1);
    tap(formation::tag::kClose);
    EXPECT_EQ(heads(), 2);
    const auto force = player::getTableGeneralFightingForce(player(), player().formations.placedHeroes(2));
    EXPECT_EQ(widget<gui::Label>(tag::kFightingForce)->text(), std::to_string(force));
    EXPECT_NE(widget<gui::Label>(tag::kFightingForce)->text(), before);
}

TEST_F(ArenaTest, TheStoreIsBadgedOnceItsRefreshTimeHasPassedAndTitledByItsTwoTexts) {
    enterArena();
    // Looks the badge up afresh on each call, so a redraw of the button does not leave a stale
    // node behind.
    const auto badge = [&] { return arena().view()->get(tag::kStore)->childByTag(widgets::kRedSpot); };
    ASSERT_TRUE(badge());
    EXPECT_FALSE(badge()->isVisible());
    auto& clock = game().feature<inventory::Inventory>().stores.timingShop;
    // The server time is in seconds and the refresh time in milliseconds.
    const auto inTwoSeconds = static_cast<std::int64_t>((context().clock.serverTime() + 2) * 1000);
    clock.setRedTime(proto::secreStore::pvpStore, inTwoSeconds);
    wait(0.5);
    EXPECT_FALSE(badge()->isVisible());
    // Together with the half second before, 3.5 seconds have passed, well beyond the two seconds
    // set.
    wait(3);
    EXPECT_TRUE(badge()->isVisible());
    // A new list puts the next refresh ahead again.
    clock.setRedTime(proto::secreStore::pvpStore, inTwoSeconds + 3'600'000);
    // Checked without a wait: setting a later time must hide the badge at once.
    EXPECT_FALSE(badge()->isVisible());

    tap(tag::kStore);
    frames(3);
    EXPECT_TRUE(sees(context().texts.getbyKey(1000204) + context().texts.getbyKey(5000073)));
}

TEST_F(ArenaTest, ARankedPlayersCardShowsANegatedTemplateAndSkipsAnUnknownOne) {
    enterArena();
    proto::pvp::STCGetRankInfo info;
    info.set_name("另一位主神");
    // A negated id, an unknown one and a plain one. The unknown one is left out, so three entries
    // make two drawn heroes.
    for (const int generalId : {-600003, 999999, 600001}) {
        auto& hero = *info.mutable_lineupgpb()->add_location()->mutable_battlegeneral();
        hero.set_generalid(generalId);
        hero.set_star(generalId < 0 ? 3 : 1);
    }
    challenges::showRankedPlayer(arena(), info);
    wait(0.3);
    EXPECT_TRUE(sees("另一位主神"));
    // The hero with star 3 is marked +2, one less than its star. The others have star 1, so the
    // mark can only be his.
    EXPECT_TRUE(sees("+2"));
    EXPECT_EQ(widget(tag::kCardFormation)->childCount(), 2u);
}

TEST_F(ArenaTest, AReplayGrantsNothingAndReturnsToTheRecords) {
    enterArena();
    duel();
    // The popup lies over the arena after the duel and has to be closed before the records can be
    // opened.
    tap(tag::kRankUpOk);
    tap(tag::kRecords);
    waitUntil([&] { return arena().records() && !arena().records()->scl()->items().empty(); });
    const auto before = account().member().integral();
    tapNode(arena().records()->scl()->items().front().as<gui::Widget>()->get(widgets::kReplayButton));
    // The view must be seen to go first. Otherwise the next wait would succeed on the old view,
    // before the replay has started.
    waitUntil([&] { return !arena().view(); });
    // The replay runs to its end before the arena returns, hence the long limit.
    waitUntil([&] { return bool(arena().view()); }, 240);
    waitUntil([&] { return arena().records() && !arena().records()->scl()->items().empty(); });
    EXPECT_EQ(account().member().integral(), before);
    EXPECT_EQ(player().member.integral, before);
}

TEST_F(ArenaTest, TheBackKeyClosesTheRecordsFirstAndThenLeavesForTheCity) {
    enterArena();
    tap(tag::kRecords);
    waitUntil([&] { return bool(arena().records()); });
    pressBack();
    waitUntil([&] { return !arena().records(); });
    // The first press takes the records away and leaves the arena standing; the second leaves it.
    EXPECT_TRUE(arena().view());
    pressBack();
    waitUntil([&] { return !arena().view() && offers(city::tagOf(city::Building::Arena)); });
}

TEST_F(ArenaTest, EnteringShowsTheAchievementToastsThatWaited) {
    logIn({.level = 40});
    proto::task::TaskGPB task;
    task.set_type(1);
    task.set_taskid(1);
    task.set_state(1);
    task.mutable_award();
    // Queued while the player is still in the city, where it stays unshown. Entering the arena is
    // what starts the toasts.
    arena().tips.push(task);
    ASSERT_FALSE(arena().tips.isShowing());
    tap(city::tagOf(city::Building::Arena));
    waitUntil([&] { return arena().view() && arena().view()->isRunning(); });
    ASSERT_TRUE(arena().tips.isShowing());
    EXPECT_TRUE(sees("开路先锋"));
    // With nothing queued the arena shows none.
    wait(3);
    EXPECT_FALSE(arena().tips.isShowing());
    // Entering a second time shows that a toast leaves the queue once shown and does not come
    // back.
    tap(tag::kBack);
    tap(city::tagOf(city::Building::Arena));
    waitUntil([&] { return arena().view() && arena().view()->isRunning(); });
    EXPECT_FALSE(arena().tips.isShowing());
}

} // namespace
