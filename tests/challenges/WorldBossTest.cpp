/*
 * Takes the world boss from the city's button to its screen, through a battle and back, with the
 * virtual clock set inside or outside the boss's half hour. The clock has to be set before the
 * login, and openBoss() does both, then waits for the button and for the attack button behind it.
 * Many tests skip the server from there on: they change boss().bossInfo and call view()->update(),
 * which redraws from that record. Others compare the client's player() with the server's
 * account(), or count the messages sent, to see that an award or a clearing happens once.
 */
#include <gmock/gmock.h>

#include "core/Session.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/challenges/WorldBoss.h"
#include "engine/Assets.h"
#include "features/battle/Battles.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/worldboss/WordBossView.h"
#include "features/challenges/worldboss/WorldBossTags.h"
#include "features/city/City.h"
#include "features/city/notices/NoticeTags.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/city/scene/MainScene.h"
#include "features/prebattle/Prebattle.h"
#include "features/prebattle/Tags.h"
#include "features/prebattle/result/BattleResult.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Ellipsis.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/awardType.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Clicks.h"
#include "support/GameTest.h"
#include "tables/AnimationPaths.h"

namespace {

namespace btag = challenges::bossTag;
namespace code = proto::code;
// Confirms the purchase that kDiamondBoost asks about.
constexpr gui::Tag kConfirmOk{3989};

class WorldBossTest : public support::GameTest {
protected:
    challenges::WorldBoss& boss() { return game().feature<challenges::Challenges>().worldBoss; }
    long sent(int code) { return std::ranges::count(sentSinceLogin(), code); }

    /// Today at that hour and minute, before logging in; the boss comes at 12:00 and 20:00 for half an hour.
    void setClock(int hour, int minute) {
        // Flooring to days drops the time of day and keeps the date, so 12 and 5 give 12:05
        // whatever the clock showed; a test may therefore set it again before a second login.
        auto& clock = world().clock;
        clock.set(std::chrono::floor<std::chrono::days>(clock.now()) + std::chrono::hours(hour) +
                  std::chrono::minutes(minute));
    }

    void openBoss(const Account& account = {.level = 40}) {
        // Five minutes into the noon event, with 25 left, so that it does not end while a test
        // runs.
        setClock(12, 5);
        logIn(account);
        waitUntil([&] { return offers(city::tag::kWorldBoss); });
        tap(city::tag::kWorldBoss);
        waitUntil([&] { return boss().view() && offers(btag::kAttack); });
    }

    /// A player who struck at today's noon boss and waits 40 s before the next attack.
    Account waitingForty() {
        // The clock is read when the edit runs, not when the account is described. openBoss()
        // receives this account before it sets the clock to 12:05, so a time taken out here would
        // be the wrong one.
        return {.level = 40, .edit = [this](auto& account) {
                    const auto now = world().clock.now();
                    auto& fighter = *account.mutable_bossfighter();
                    // The type is spelled out for its unit: a day plus hours would count in hours
                    // under auto, while the record needs the server clock's own count. That count
                    // is in milliseconds, as the 40'000 for 40 s below shows.
                    const devserver::Time noon = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(12);
                    fighter.set_event(noon.time_since_epoch().count());
                    fighter.set_readyat(now.time_since_epoch().count() + 40'000);
                }};
    }

    std::string textOf(gui::Tag tag) { return widget<gui::Label>(tag)->text(); }
    // Counts the ranking alone; the player's own row hangs under kMyRank.
    std::size_t rows() { return boss().view()->get(btag::kRanking)->children().size(); }
};

TEST_F(WorldBossTest, TheButtonOpensTheScreenOnceTheBossIsKnownAndItsRowsAndAwardsAreDrawnOnce) {
    openBoss();
    // From 12:05 to 12:30 is 25 minutes, so the label reads 25:00 at most and 24:59 a second
    // later; both match.
    EXPECT_THAT(textOf(city::tag::kWorldBossTime), testing::MatchesRegex("2[45]:[0-5][0-9]"));
    // The screen asks again as it opens, and the second answer draws afresh.
    waitUntil([&] { return sent(code::WORLD_BOSS_GET) >= 2; });
    wait(0.5);
    EXPECT_EQ(textOf(btag::kName), "独眼巨人王");
    EXPECT_THAT(textOf(btag::kHitPoints), testing::EndsWith("/3000000"));
    EXPECT_EQ(textOf(btag::kBoost), "+0%");
    // The five best of those who have struck already; the player has not, so has no rank but still a row.
    EXPECT_EQ(rows(), 5u);
    EXPECT_EQ(textOf(btag::kMyRank), "");
    // kMyRank is a label and a holder at once: its text is the rank, empty here, and its child is
    // the player's row.
    EXPECT_EQ(boss().view()->get(btag::kMyRank)->children().size(), 1u);
    // A longer ranking shows as much as the list has room for, and a redraw draws it afresh.
    for (int extra = 0; extra < 20; ++extra) boss().bossInfo->add_memberharm()->set_name("x");
    // Two redraws in a row: rows that were added instead of replaced would show up as a second
    // child under kMyRank.
    boss().view()->update();
    boss().view()->update();
    EXPECT_EQ(rows(), 5u);
    EXPECT_EQ(boss().view()->get(btag::kMyRank)->children().size(), 1u);
    // A hero, gold, an item and diamonds: four slots, no fifth for the hero.
    for (int slot = 0; slot < btag::kAwardSlots; ++slot) {
        EXPECT_EQ(boss().view()->get(btag::kFirstAward + slot)->children().size(), 1u) << slot;
    }
}

TEST_F(WorldBossTest, TheBossFigureGoesByItsNameAsSentAndItsHolderTakesTheFixes) {
    // The cases below share one view, so a figure left over from the case before would be found as
    // well.
    openBoss();
    // A large-card name is not cut down to the figure it stands for.
    ASSERT_TRUE(context().engine.assets().exists(tables::rolePath("luxifa")));
    const auto holder = boss().view()->get(btag::kFigure);
    // The scale is expected on the holder, not on the figure; a negative x mirrors it. The last
    // case has no figure and its scale is not looked at. It comes after one that has, so the old
    // figure must be taken away too.
    const struct {
        const char* pic;
        float scaleX, scaleY;
        bool hasFigure;
    } cases[]{{"meidusha", -0.42f, 0.42f, true}, {"huoshen", -1, 1, true}, {"luxifaLV3", 0, 0, false}};
    for (const auto& [pic, scaleX, scaleY, hasFigure] : cases) {
        SCOPED_TRACE(pic);
        boss().bossInfo->set_pic(pic);
        boss().view()->update();
        ASSERT_EQ(holder->children().size(), hasFigure ? 1u : 0u);
        if (!hasFigure) continue;
        EXPECT_FLOAT_EQ(holder->scale().x, scaleX);
        EXPECT_FLOAT_EQ(holder->scale().y, scaleY);
    }
    // The same figure again is not built anew.
    boss().bossInfo->set_pic("huoshen");
    boss().view()->update();
    // Copied out before the redraw and compared by identity: a figure rebuilt to look the same
    // would fail.
    const auto figure = holder->children().front();
    boss().view()->update();
    EXPECT_EQ(holder->children().front(), figure);
}

TEST_F(WorldBossTest, NoNameInTheRankingRunsIntoItsDamage) {
    openBoss();
    const std::vector<std::string> names{"米切尔克莱顿", "Theodoros_Papadopoulos", "奥林匹斯山的米切尔克莱顿", "桑迪",
                                         "Theodoros_Papadopoulos_of_Mount_Olympus"};
    // The first entry is drawn in the player's own row and the others in the ranking, so five
    // names make one row there and four here. Putting the own row first below keeps rows[i] in
    // step with names[i].
    auto& harms = *boss().bossInfo->mutable_memberharm();
    harms.Clear();
    for (const auto& name : names) {
        auto& entry = *harms.Add();
        entry.set_name(name);
        entry.set_harm(93678);
    }
    boss().view()->update();
    std::vector<engine::Ref<engine::Node>> rows{boss().view()->get(btag::kMyRank)->children().front()};
    for (const auto& row : boss().view()->get(btag::kRanking)->children()) rows.push_back(row);
    ASSERT_EQ(rows.size(), names.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(names[index]);
        // A row holds two children, the name and then the damage.
        const auto& parts = rows[index]->children();
        ASSERT_EQ(parts.size(), 2u);
        const engine::Rect name = parts[0]->worldBounds(), damage = parts[1]->worldBounds();
        EXPECT_LT(name.x + name.width, damage.x);
        EXPECT_GT(name.width, 30) << "shrunk, not emptied";
        // Never smaller than the smallest type of the game; what is still too long is cut.
        const auto& label = dynamic_cast<const gui::Label&>(*parts[0]);
        // Shown height over laid-out height is the factor the name was shrunk by: a block 24 high
        // shown 18 high is at 0.75. The small term allows for rounding.
        EXPECT_GE(label.textSize().height / label.textBlock().size().height, gui::kSmallestType / 20 - 1e-3f);
        // The three long names must end in the ellipsis; indices 0 and 3 fit and must be left
        // whole.
        EXPECT_EQ(label.text().ends_with("…"), index == 1 || index == 2 || index == 4) << label.text();
        EXPECT_EQ(label.style().outline, 0);
    }
}

TEST_F(WorldBossTest, ARunningWaitGoesOnFromTheNewOneWhichItsNextTickShowsAndTheAutoClearBoxClicks) {
    openBoss(waitingForty());
    // The label is empty until the countdown's first tick, and the text kept next has to be a
    // running one.
    waitUntil([&] { return !textOf(btag::kCooldown).empty(); });
    const std::string before = textOf(btag::kCooldown);
    // The redraw leaves the label alone and the next tick takes one from the new value, so 100 is
    // first seen as 99.
    boss().bossInfo->set_cd(100);
    boss().view()->update();
    EXPECT_EQ(textOf(btag::kCooldown), before) << "until the next tick";
    waitUntil([&] { return textOf(btag::kCooldown) != before; });
    EXPECT_EQ(textOf(btag::kCooldown), "99秒");
    // Likewise with zero: text and caption stay through the redraw and go at the tick that
    // follows.
    boss().bossInfo->set_cd(0);
    boss().view()->update();
    EXPECT_EQ(textOf(btag::kCooldown), "99秒") << "the countdown still runs";
    EXPECT_TRUE(boss().view()->get(btag::kCooldownCaption)->isVisible());
    waitUntil([&] { return textOf(btag::kCooldown).empty(); });
    EXPECT_FALSE(boss().view()->get(btag::kCooldownCaption)->isVisible());

    // Taken as a base, so that just the two taps on the box are judged. The wait is over by now,
    // and ticking the box must not send a clear.
    const long clears = sent(code::WORLD_BOSS_CLEAR_CD);
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(btag::kAutoClear); }), 1);
    EXPECT_TRUE(boss().checkBoxState);
    EXPECT_EQ(sent(code::WORLD_BOSS_CLEAR_CD), clears) << "nothing to clear";
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(btag::kAutoClear); }), 1);
    EXPECT_FALSE(boss().checkBoxState);
}

TEST_F(WorldBossTest, TheCityButtonStandsClearOfTheNoticeLanesTheBuildingsAndTheOtherButtonsAtBothWidths) {
    for (const int width : {960, 1136}) {
        SCOPED_TRACE(width);
        // Set before the login, so that the city is built at this width; the second pass logs in
        // anew for the same reason.
        setScreenWidth(width);
        setClock(12, 5);
        logIn({.level = 45});
        // Every side button and the treasure box out, so that the columns are at their longest.
        city::NewsBoard& news = game().feature<city::City>().news;
        news.hasTreasureBox = news.hasGiftBox = news.hasFirstTopUpGift = news.hasTimingShop = true;
        news.changed();
        waitUntil([&] { return offers(city::tag::kWorldBoss); });
        const auto button = widget(city::tag::kWorldBoss);
        // The button and the time under its own tag are measured as one box, so neither may touch
        // what stands around them.
        const engine::Rect box = button->shownBounds().united(widget(city::tag::kWorldBossTime)->shownBounds());
        const auto expectClear = [&](const engine::Rect& other, const std::string& what) {
            EXPECT_TRUE(box.intersection(other).isEmpty())
                << what << " at " << other.x << "," << other.y << " " << other.width << "x" << other.height;
        };
        // The lanes are checked whether or not a notice is showing in them, while buildings and
        // buttons count just when shown.
        for (const gui::Tag lane : {city::tag::notice::kWorldLine, city::tag::notice::kSystemLine})
            expectClear(widget(lane)->worldBounds(), "a notice lane");
        city::MainScene& hub = *game().feature<city::City>().scene();
        for (const auto building :
             {city::Building::Arena, city::Building::TrialHall, city::Building::Altar, city::Building::Instances,
              city::Building::Gate, city::Building::Tower, city::Building::Store, city::Building::AuctionHouse,
              city::Building::Mailbox, city::Building::TreasureBox}) {
            const auto shown = hub.building(building);
            if (shown->isShown()) expectClear(shown->shownBounds(), fmt::format("building {}", shown->tag()));
        }
        int buttons = 0;
        scene()->visit([&](const engine::Node& node) {
            // Passes over the boss button itself, which would overlap its own box, and over hidden
            // nodes and those that are no buttons.
            if (&node == button.get() || !dynamic_cast<const gui::Button*>(&node) || !node.isShown()) return;
            ++buttons;
            expectClear(node.shownBounds(), fmt::format("button {}", node.tag()));
        });
        // Guards against an empty pass: had the visit found no buttons, nothing would have been
        // compared.
        EXPECT_GT(buttons, 15);
        tap(city::tag::kWorldBoss);
        waitUntil([&] { return boss().view() && offers(btag::kAttack); });
    }
}

TEST_F(WorldBossTest, TheAwardSlotsShowFourAtMostAndAHeroOnceMoreWhereOneIsFree) {
    openBoss();
    using proto::award::GENERAL, proto::award::SILVER, proto::award::ITEM, proto::award::GOLD;
    // One slot per item up to four, and one more for a hero while a slot is free: hero, silver and
    // item give 3 + 1 = 4; with a fourth item the hero's second place is gone; five items are cut
    // to four. A negative hero id still counts as a hero, 1 + 1 = 2. The hero 999 fills nothing,
    // neither once nor twice, which leaves the silver's 1.
    const struct Case {
        std::vector<std::pair<proto::award::AwardType, int>> items;
        int filled;
    } cases[]{{{{GENERAL, 600003}, {SILVER, 0}, {ITEM, 101}}, 4},
              {{{SILVER, 0}, {ITEM, 101}}, 2},
              {{{GENERAL, 600003}, {SILVER, 0}, {ITEM, 101}, {GOLD, 0}}, 4},
              {{{SILVER, 0}, {ITEM, 101}, {GOLD, 0}, {ITEM, 102}, {ITEM, 103}}, 4},
              {{{GENERAL, -600003}}, 2},
              {{{GENERAL, 999}, {SILVER, 0}}, 1}};
    for (const auto& [items, filled] : cases) {
        auto& award = *boss().bossInfo->mutable_award();
        // The record is shared by all cases, so the items of the one before have to go first.
        award.clear_awarditems();
        for (const auto& [type, templateId] : items) {
            auto& item = *award.add_awarditems();
            item.set_type(type);
            item.set_subvalue(templateId);
            item.set_value(1);
        }
        boss().view()->update();
        int shown = 0;
        for (int slot = 0; slot < btag::kAwardSlots; ++slot) {
            // Adds up what the slots hold; which slot an item lands in is not checked here.
            shown += static_cast<int>(boss().view()->get(btag::kFirstAward + slot)->children().size());
        }
        EXPECT_EQ(shown, filled) << items.size() << " items, the first of kind " << items.front().first;
    }
}

TEST_F(WorldBossTest, AnAttackPaysItsAwardOnceWhenTheResultIsLeftAndTheScreenComesBack) {
    openBoss();
    tap(btag::kDiamondBoost);
    tap(kConfirmOk);
    waitUntil([&] { return textOf(btag::kBoost) == "+10%"; });
    // The two sides name their money differently: the account's gold() is the client's diamond,
    // and its silvercoin() is the client's gold.
    EXPECT_EQ(player().member.diamond, account().member().gold());

    tap(btag::kAttack);
    waitFor(prebattle::tag::kAttack);
    wait(0.5);
    // This is the attack button of the preparation screen, a different tag from the boss screen's
    // that was tapped above.
    tap(prebattle::tag::kAttack);
    waitUntil([&] { return bool(game().feature<prebattle::Prebattle>().battleResult()); }, 240);
    const auto ok = game().feature<prebattle::Prebattle>().battleResult()->get(prebattle::BattleResult::kOk);
    // The button exists before it can be tapped, so its node is kept and asked until it can.
    waitUntil([&] { return canTap(ok); }, 6);
    // The award is shown, not yet in the mirror.
    EXPECT_LT(player().member.gold, account().member().silvercoin());
    tapNode(ok);
    waitUntil([&] { return boss().view() && offers(btag::kAttack); });
    EXPECT_EQ(player().member.gold, account().member().silvercoin());
    EXPECT_FALSE(game().feature<battle::Battles>().award.curBattleAward);
    // Stays set while the screen is back from a battle; closing the screen at the end clears it.
    EXPECT_TRUE(boss().isBattleResult);

    // The wait after the attack, and what it allows.
    EXPECT_THAT(textOf(btag::kCooldown), testing::EndsWith("秒"));
    EXPECT_TRUE(boss().view()->get(btag::kCooldownCaption)->isVisible());
    tap(btag::kAttack);
    EXPECT_TRUE(sees("时间冷却中，无法攻击"));
    // Read anew after the boost was paid for, so that the difference below is the price of one
    // clearing.
    const auto diamonds = account().member().gold();
    tap(btag::kClearCooldown);
    waitUntil([&] { return textOf(btag::kCooldown).empty(); });
    EXPECT_EQ(account().member().gold(), diamonds - devserver::WorldBoss::kClearPrice);
    EXPECT_EQ(player().member.diamond, account().member().gold());
    EXPECT_FALSE(shown(btag::kCooldownCaption));
    // A second tap with no wait running brings a message in place of a purchase.
    tap(btag::kClearCooldown);
    EXPECT_TRUE(sees("不需要清除冷却时间"));
    tap(btag::kClose);
    EXPECT_FALSE(boss().view());
    EXPECT_FALSE(boss().isBattleResult);
}

TEST_F(WorldBossTest, AutomaticClearingSendsOneClearWhenTheWaitStarts) {
    openBoss(waitingForty());
    // Set on the feature, not by a tap, while the first screen is up. The screen is then closed
    // and reopened, so that the new one starts with the box ticked and the 40 s wait still
    // running.
    boss().checkBoxState = true;
    const long before = sent(code::WORLD_BOSS_CLEAR_CD);
    tap(btag::kClose);
    context().navigator.go(core::route::WorldBoss{.askFirst = false});
    waitUntil([&] { return boss().view() && textOf(btag::kCooldown).empty(); });
    // Time for a second clear to be sent, if later ticks asked again; the count must have grown by
    // exactly one.
    wait(2);
    EXPECT_EQ(sent(code::WORLD_BOSS_CLEAR_CD), before + 1);
    EXPECT_TRUE(widget<gui::CheckBox>(btag::kAutoClear)->isSelected());
}

TEST_F(WorldBossTest, TheCitysEntryCodeOpensTheScreenAtOnceAndTheBackKeyClosesIt) {
    openBoss();
    tap(btag::kClose);
    context().navigator.go(core::route::City{core::route::CityEntry::WorldBoss});
    waitUntil([&] { return boss().view() && offers(btag::kAttack); });
    // isOpen does not mean that the screen is up: it is false here with the view open.
    EXPECT_FALSE(boss().isOpen);
    pressBack();
    EXPECT_FALSE(boss().view());
}

TEST_F(WorldBossTest, NoEventNoButtonAndNoScreenLater) {
    // Ten minutes after the noon event ended and long before the one at 20:00.
    setClock(12, 40);
    logIn({.level = 40});
    wait(1);
    EXPECT_FALSE(shown(city::tag::kWorldBoss));
    // Asking for the screen outright must not leave isOpen set either, or a request would outlast
    // the event it was made for.
    context().navigator.go(core::route::WorldBoss{});
    wait(1);
    EXPECT_FALSE(boss().isOpen);
    EXPECT_FALSE(boss().view());
}

TEST_F(WorldBossTest, BelowLevelThirtyThereIsNoBossAndALogoutForgetsTheEvent) {
    setClock(12, 5);
    logIn({.level = 20});
    wait(1);
    EXPECT_FALSE(shown(city::tag::kWorldBoss));
    EXPECT_EQ(boss().remainSeconds, 0);

    // A second login in the same test, still within the noon event: the level alone makes the
    // button appear.
    logIn({.level = 40});
    waitUntil([&] { return offers(city::tag::kWorldBoss); });
    // All three are raised by hand, so that a flag found false after the logout was really reset
    // and the one found true really kept.
    boss().isOpen = boss().isBattleResult = boss().checkBoxState = true;
    context().session.loggedOut();
    EXPECT_EQ(boss().remainSeconds, 0);
    EXPECT_FALSE(boss().isOpen || boss().isBattleResult || boss().bossInfo);
    EXPECT_TRUE(boss().checkBoxState) << "the automatic clearing is kept for the run of the game";
    EXPECT_FALSE(game().feature<city::City>().news.hasWorldBoss);
}

} // namespace
