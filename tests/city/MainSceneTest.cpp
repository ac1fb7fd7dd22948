#include <fmt/format.h>
#include "CityTest.h"
#include "core/WindowTags.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "core/routes/Heroes.h"
#include "core/routes/Inventory.h"
#include "core/routes/Login.h"
#include "core/routes/Social.h"
#include "engine/Layer.h"
#include "features/carddraw/CardDraw.h"
#include "features/city/notices/NoticeTags.h"
#include "features/city/overlay/MainUI.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/login/Login.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/HeroStats.h"
#include "protocol/transcode.pb.h"
#include "support/Clicks.h"
#include "widgets/Decorations.h"
#include "widgets/GuideView.h"
#include "widgets/GuideViewTags.h"
#include "widgets/MyPanel.h"
#include "widgets/UpView.h"
#include "widgets/UpViewTags.h"

using namespace testing;
using city::Building;
namespace route = core::route;

namespace {

using city::tag::kToggle;
constexpr gui::Tag kFriends{8};
using core::tag::kConfirmCancel;
using core::tag::kConfirmOk;
using widgets::tag::guideView::kNo;
using widgets::tag::guideView::kYes;
using widgets::tag::upView::kGold;

using MainSceneTest = CityTest;

TEST_F(MainSceneTest, EveryBuildingCanBeTurnedIntoReachAtBothWidths) {
    for (const int width : {960, 1136}) {
        setScreenWidth(width);
        logIn({.level = 45});
        // The treasure box is one of the buildings looked for below, so its news is set and
        // announced before the search.
        city().news.hasTreasureBox = true;
        city().news.changed();
        // These three must be tappable at the angle the login leaves, so they are checked before
        // the scene is turned.
        for (const auto building : {Building::Gate, Building::Altar, Building::Arena}) {
            EXPECT_TRUE(canTap(hub().building(building))) << static_cast<int>(building) << " at " << width;
        }
        for (const auto building : {Building::TrialHall, Building::Instances, Building::Tower, Building::Store,
                                    Building::AuctionHouse, Building::Mailbox, Building::TreasureBox}) {
            bool reached = false;
            // Tries whole degrees from -19 to 19 and stops at the first angle where a tap would
            // land. The angle stays where the search ended, and the next building starts again
            // from -19.
            for (float angle = -19; angle < 20 && !reached; ++angle) {
                hub().setMainSceneRotation(angle);
                reached = canTap(hub().building(building));
            }
            EXPECT_TRUE(reached) << static_cast<int>(building) << " at " << width;
        }
    }
}

/// A button or a building with what it carries: its badge, its countdown, its sign.
engine::Rect boxOf(engine::Node& node) {
    // Starts from the node's own bounds and grows by those of its shown parts. A node spanning x 0
    // to 100 with a shown badge from 90 to 110 gives 0 to 110; with the badge hidden it stays 0 to
    // 100.
    engine::Rect box = node.worldBounds();
    node.visit([&](const engine::Node& part) {
        if (part.isShown()) box = box.united(part.worldBounds());
    });
    return box;
}

TEST_F(MainSceneTest, TheLeftColumnWithAllItsButtonsOutStandsApartAndClearOfTheMailboxAtBothWidths) {
    namespace tag = city::tag;
    for (const int width : {960, 1136}) {
        SCOPED_TRACE(width);
        setScreenWidth(width);
        logIn({.level = 45});
        city::NewsBoard& news = city().news;
        news.hasGiftBox = news.hasFirstTopUpGift = news.hasTimingShop = news.hasWorldBoss = true;
        // The countdown needs a text to take up room, as its label is part of the button's
        // measured box.
        news.timingShopTime = "58:12";
        news.changed();
        frames(3);

        // The node is kept beside its box because the walk below must tell whether another node
        // belongs to it.
        std::vector<std::pair<engine::Ref<engine::Node>, engine::Rect>> column;
        for (const gui::Tag button : {tag::kEquipmentStore, tag::kGiftBox, tag::kFirstTopUp, tag::kTimingShop}) {
            ASSERT_TRUE(offers(button)) << button.value;
            const auto node = widget(button);
            column.emplace_back(node, boxOf(*node));
        }
        std::vector<std::pair<std::string, engine::Rect>> others{
            {"the mailbox", boxOf(*hub().building(Building::Mailbox))},
            {"the altar's sign", widget(gui::Tag{3067})->worldBounds()},
            {"the world's notices", widget(city::tag::notice::kWorldLine)->worldBounds()},
            {"the system's notices", widget(city::tag::notice::kSystemLine)->worldBounds()}};
        // Gathers the remaining shown buttons and badges of the overlay. Buttons are known by
        // their type, badges by their tag.
        hub().mainUI()->visit([&](const engine::Node& node) {
            const bool isButton = dynamic_cast<const gui::Button*>(&node) || node.tag() == widgets::kRedSpot.value;
            if (!isButton || !node.isShown()) return;
            for (const auto& [button, box] : column) {
                // Parts of the column are left out: they already lie within their button's box and
                // would be reported as overlapping it.
                if (node.isWithin(*button)) return;
            }
            others.emplace_back(fmt::format("a button or badge at {},{}", node.worldBounds().x, node.worldBounds().y),
                                node.worldBounds());
        });
        // Four boxes are listed by hand, so more than 15 means that the walk found at least 12.
        // Without this, a walk that found nothing would let the overlap checks pass.
        EXPECT_GT(others.size(), 15u);
        for (std::size_t index = 0; index < column.size(); ++index) {
            const engine::Rect box = column[index].second;
            // Starting after the current index compares a pair once and never a box with itself;
            // four buttons make six pairs.
            for (std::size_t other = index + 1; other < column.size(); ++other) {
                EXPECT_TRUE(box.intersection(column[other].second).isEmpty()) << index << " and " << other;
            }
            for (const auto& [what, clear] : others) {
                EXPECT_TRUE(box.intersection(clear).isEmpty()) << index << " over " << what;
            }
        }
    }
}

TEST_F(MainSceneTest, ABuildingIsPressedAndSwellsBackToItsOwnRestScale) {
    logIn({.level = 45});
    // Press and swell lie 0.05 below and above the rest scale: the store rests at 0.9, shrinks to
    // 0.85 and swells to 0.95. A building that went back to 1 would fail for the last two cases.
    const struct {
        Building building;
        float press, swell, rest;
    } cases[]{{Building::Mailbox, 0.95f, 1.05f, 1},
              {Building::Store, 0.85f, 0.95f, 0.9f},
              {Building::TrialHall, 0.75f, 0.85f, 0.8f}};
    for (const auto& [building, press, swell, rest] : cases) {
        SCOPED_TRACE(static_cast<int>(building));
        const auto widget = hub().building(building);
        widget->fire(gui::Phase::PushDown);
        wait(0.2);
        EXPECT_NEAR(widget->scale().x, press, 0.001);
        widget->fire(gui::Phase::CancelUp);
        // The swell is passed through in a moment, so the largest scale is sampled as the frames
        // go by. A frame may fall just beside the peak, hence the wider tolerance of 0.02, while
        // the scale at rest is held to 0.001.
        float largest = 0;
        for (int frame = 0; frame < 12; ++frame) {
            frames();
            largest = std::max(largest, widget->scale().x);
        }
        EXPECT_NEAR(largest, swell, 0.02);
        EXPECT_NEAR(widget->scale().x, rest, 0.001);
    }
}

TEST_F(MainSceneTest, TheAltarLoadsItsEffectsUnderTheHiddenSpinner) {
    logIn({.level = 5});
    bool stoodBeforeTheAltar = false;
    // The spinner may stand for only a few frames, so the state is watched at the start of every
    // frame and one sighting is enough. The connection is declared after the flag it writes to and
    // is therefore destroyed before it.
    const auto watching = engine().frameBegan.connect([&](float) {
        stoodBeforeTheAltar |= context().spinner.stands() && !game().feature<carddraw::CardDraw>().altar();
    });
    tap(tagOf(Building::Altar));
    wait(0.5);
    EXPECT_TRUE(stoodBeforeTheAltar) << "while the files load";
    EXPECT_TRUE(game().feature<carddraw::CardDraw>().altar());
    EXPECT_FALSE(context().spinner.stands());
}

TEST_F(MainSceneTest, ABackToTheCityShowsTheBossClockAtItsStartAndTheTimingStoreOpensInSilence) {
    logIn({.level = 45});
    city::NewsBoard& news = city().news;
    news.hasWorldBoss = news.hasTimingShop = true;
    // Differs from the clock's starting text on purpose: the label must not show this value right
    // after the return.
    news.worldBossTime = "12:34";
    changeScene();
    frames();
    context().navigator.go(route::City{});
    frames(5);
    // The expected text has a full-width colon; an ASCII one would not match.
    EXPECT_EQ(widget<gui::Label>(city::tag::kWorldBossTime)->text(), "30：00") << "until the boss's next tick";

    int opened = 0;
    count<route::ExplorationStore>(opened);
    // No click may be counted during the tap. The opening counted below proves that the tap did
    // reach the button, so the zero is not that of a missed tap.
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(city::tag::kTimingShop); }), 0);
    EXPECT_EQ(opened, 1);
}

TEST_F(MainSceneTest, TheMailboxStandsOnScreenAndTheBossCountdownClearOfTheBottomRowAtBothWidths) {
    for (const int width : {960, 1136}) {
        SCOPED_TRACE(width);
        setScreenWidth(width);
        logIn({.level = 45});
        city().news.hasWorldBoss = true;
        city().news.changed();
        frames(3);
        // Measured with its shown parts, so a badge reaching past the left edge or over the chat
        // counts too.
        const engine::Rect mailbox = boxOf(*hub().building(Building::Mailbox));
        EXPECT_GE(mailbox.x, 0);
        EXPECT_TRUE(mailbox.intersection(boxOf(*widget(city::tag::kChat))).isEmpty()) << "the mailbox over the chat";
        const engine::Rect bossBox = boxOf(*widget(city::tag::kWorldBoss));
        // The chat, and the guild as the feature row's last when every feature is open.
        for (const gui::Tag button : {city::tag::kChat, gui::Tag{15}}) {
            ASSERT_TRUE(offers(button)) << button.value;
            EXPECT_TRUE(bossBox.intersection(boxOf(*widget(button))).isEmpty()) << button.value;
        }
    }
}

TEST_F(MainSceneTest, ALockedBuildingSaysWhenItOpensAndAnOpenOneIsEnteredByATapButNotByADrag) {
    // One level below the arena's opening at 20, so the second login shows the other side of the
    // same limit.
    logIn({.level = 19});
    int entered = 0;
    count<route::Arena>(entered);
    tap(tagOf(Building::Arena));
    EXPECT_TRUE(sees("玩家达到20级时解锁！"));
    EXPECT_EQ(hub().building(Building::Arena)->opacity(), 128);

    logIn({.level = 20});
    // The counter is not reset between the logins, so the zero expected after the drag also shows
    // that the tap on the locked arena entered nothing.
    count<route::Arena>(entered);
    const auto arena = centreOf(hub().building(Building::Arena));
    // The drag begins on the arena itself and moves 40 to the left, so only the movement tells it
    // from a tap.
    drag(arena, {arena.x - 40, arena.y}, 1);
    wait(1);
    EXPECT_EQ(entered, 0);
    tap(tagOf(Building::Arena));
    EXPECT_EQ(entered, 1);
    // A single message since the login also means that the drag before the tap sent nothing.
    EXPECT_THAT(sentSinceLogin(), ElementsAre(proto::code::FUNCTION_USE));

    // A guide shuts the city's touches: a tap that its highlight passes on is no end of the last drag.
    drag(arena, {arena.x - 40, arena.y}, 1);
    wait(1);
    context().guide.setgameTouch(false);
    // Fired directly on the building, as the city's own touches are shut at this point. The count
    // must go from 1 to 2 although a drag came just before.
    hub().building(Building::Arena)->fire();
    EXPECT_EQ(entered, 2);
    context().guide.setgameTouch(true);
}

TEST_F(MainSceneTest, TheCityReopensAsItWasLeftAndOneOnScreenOnlyOpensTheEntry) {
    logIn({.level = 20});
    int heroes = 0;
    count<route::Heroes>(heroes);
    hub().setMainSceneRotation(7);
    // Kept for comparison: going to the city while it is on screen must leave this same scene
    // standing and still open the entry.
    const auto first = scene();
    context().navigator.go(route::City{route::CityEntry::HeroBookAfterBattle});
    frames(3);
    EXPECT_EQ(scene(), first);
    EXPECT_EQ(heroes, 1);

    // Leaves the city, so that the next route has to bring it back and the angle of 7 must have
    // outlived the scene's absence.
    changeScene();
    frames();
    context().navigator.go(route::City{route::CityEntry::Instances});
    frames(5);
    EXPECT_EQ(hub().rotationOfCity(), 7);
    // A local copy of the children, which the iterator found below points into. The sky is the
    // first child that is a layer, so the order of the children matters here.
    const auto layers = scene()->children();
    const auto sky = std::ranges::find_if(
        layers, [](const engine::Ref<engine::Node>& node) { return static_cast<bool>(node.as<engine::Layer>()); });
    // Must come before the dereference, as the search returns the end when no child is a layer.
    ASSERT_NE(sky, layers.end());
    EXPECT_EQ((*sky)->tint(), (engine::Color{96, 163, 227})) << "the sky of the layout's own turn, until a drag";
    // Level 20 is below the 25 this entry needs, so the arrival shows the lock's message and, as
    // checked next, sends nothing.
    EXPECT_TRUE(sees("玩家达到25级时解锁！"));
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(MainSceneTest, AButtonUnlockedLaterUnfoldsWithTheRestAndTheFoldedToggleShowsItsBadge) {
    logIn({.level = 14});
    int opened = 0;
    count<route::Friends>(opened);
    const auto setUnfolded = [&](bool unfolded) {
        // Taps only if the row is not yet in the wanted state, so a repeated call does not flip it
        // back. The wait runs either way and lets the folding finish.
        if (hub().mainUI()->rightDown().downBtnState() != unfolded) tap(kToggle);
        wait(1);
    };
    setUnfolded(false);
    // The function is opened while the row is folded: the list is filled first, then opened()
    // announces it. The friends button must then be there at the next unfolding.
    player().functions.openFunList.insert(city::button::kFriends);
    player().functions.opened();
    city().news.friendStamina = [] { return true; };
    city().news.changed();
    EXPECT_FALSE(shown(kFriends));
    // With the friends button folded away, its news has to show on the toggle.
    EXPECT_TRUE(widget(kToggle)->get(widgets::kRedSpot)->isShown());

    setUnfolded(true);
    tap(kFriends);
    EXPECT_EQ(opened, 1);
    setUnfolded(false);
    EXPECT_TRUE(canTap(widget(kToggle)));
}

TEST_F(MainSceneTest, TheBackKeyAsksBeforeTheGameEndsInTheCityAndAgainCancelsTheQuestion) {
    constexpr auto kQuestion = "主神，这就要离开神界了吗？";
    // Counts exact matches among the visible texts, so a result of 1 also rules out a second
    // question stacked on the first.
    const auto askedTimes = [&] { return std::ranges::count(visibleTexts(), kQuestion); };
    logIn({.level = 5});
    pressBack();
    EXPECT_EQ(askedTimes(), 1);
    pressBack();
    EXPECT_EQ(askedTimes(), 0);
    pressBack();
    EXPECT_EQ(askedTimes(), 1);
    tap(kConfirmCancel);
    EXPECT_EQ(askedTimes(), 0);
    pressBack();
    EXPECT_EQ(askedTimes(), 1);
    // Checked while the question is open, so that asking alone is shown not to quit before the
    // confirmation does.
    EXPECT_FALSE(engine().isQuitting());
    tap(kConfirmOk);
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(MainSceneTest, TheBackKeyClosesAnAlertOrAPanelBeforeItAsks) {
    constexpr auto kQuestion = "主神，这就要离开神界了吗？";
    const auto askedTimes = [&] { return std::ranges::count(visibleTexts(), kQuestion); };
    logIn({.level = 5});
    bool acknowledged = false;
    // The callback shows that the back key answers the alert as well as removing it.
    context().alerts.show("网络连接已断开", [&] { acknowledged = true; });
    pressBack();
    EXPECT_TRUE(acknowledged);
    EXPECT_FALSE(sees("网络连接已断开"));
    EXPECT_EQ(askedTimes(), 0);

    // With the alert gone, a panel is the next thing the key has to close, again without the
    // question appearing.
    const auto panel = scene()->add<widgets::MyPanel>("newSource/funOpenView.json");
    frames();
    pressBack();
    EXPECT_FALSE(panel.isRunning());
    EXPECT_EQ(askedTimes(), 0);

    // An alert over the question closes first, and the question stays until the key comes back to it.
    pressBack();
    EXPECT_EQ(askedTimes(), 1);
    context().alerts.show("网络连接已断开");
    pressBack();
    EXPECT_FALSE(sees("网络连接已断开"));
    EXPECT_EQ(askedTimes(), 1);
    pressBack();
    EXPECT_EQ(askedTimes(), 0);
    EXPECT_FALSE(engine().isQuitting());
}

TEST_F(MainSceneTest, TheTopBarFollowsAwardsAlsoAfterAnotherBarHasComeAndGone) {
    logIn({.level = 5});
    // Created and removed at once. The city's own bar must go on following the player after this
    // second one has gone.
    scene()->add<widgets::UpView>(context(), player())->removeFromParent();
    // Read before the award, so the expected text rests on the difference of 777 and not on the
    // account's starting amount.
    const auto before = player().member.gold;
    grant(tables::AwardType::SILVER, 777);
    EXPECT_EQ(widget<gui::Label>(kGold)->text(), std::to_string(before + 777));
}

TEST_F(MainSceneTest, TheTopBarsForceCountsTheBondsOfTheCardCaseThatArrivesAfterTheLogin) {
    logIn({.level = 40});
    const auto shownForce = [this] { return widget<gui::Label>(widgets::tag::upView::kPower)->text(); };
    const std::string withCards = fmt::format("战斗力:{}", player::getRoleFightingForcePve(player()));
    EXPECT_EQ(shownForce(), withCards);
    // The same formation without its card case is weaker: the bonds that need its cards are not met.
    const auto cases = std::exchange(player().formations.cardCase, {});
    ASSERT_NE(fmt::format("战斗力:{}", player::getRoleFightingForcePve(player())), withCards);
    player().formations.cardCase = cases;
}

TEST_F(MainSceneTest, OnlyAYesToTheShortagePromptClosesTheCallerAndOpensTheExchange) {
    logIn({.level = 5});
    std::vector<bool> exchanges;
    // Records which kind of exchange was asked for instead of counting, as the order and the flag
    // are both checked at the end.
    context().navigator.standIn<route::Exchange>([&](const route::Exchange& to) { exchanges.push_back(to.forGold); });
    const auto caller = scene()->add<gui::Root>();
    showGuideView(context(), widgets::Shortage::Stamina, {caller});
    tap(kNo);
    EXPECT_TRUE(caller.isRunning());

    // The caller is handed to all three prompts, though an earlier yes may already have closed it.
    for (const auto lack : {widgets::Shortage::Stamina, widgets::Shortage::Attempts, widgets::Shortage::Gold}) {
        showGuideView(context(), lack, {caller});
        tap(kYes);
    }
    EXPECT_FALSE(caller.isRunning());
    // Three yeses and one no leave two entries: false for stamina and true for gold. The prompt
    // for attempts opens no exchange, and neither did the no.
    EXPECT_THAT(exchanges, ElementsAre(false, true));
}

} // namespace
