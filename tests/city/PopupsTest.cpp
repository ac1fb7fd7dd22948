/*
 * Drives the city's level-up popups, feature notices, chat badge and running world and system
 * notices through a logged-in client. Tests feed it in two ways: by calling the level-up code
 * directly, or by pushing protocol messages through the session, after which a few frames must run
 * before the scene is read. What is expected is then looked up by tag or by shown text, and speeds
 * and repeats are measured by letting game time pass. A notice's text sits two levels below its
 * line, whose first child is the strip behind it; the layout tests rely on that nesting.
 */
#include "CityTest.h"
#include "core/routes/Social.h"
#include "devserver/Context.h"
#include "features/battle/hud/HudTags.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/stage/PvePoints.h"
#include "features/campaign/stage/StageTags.h"
#include "features/city/levelup/LevelUpTags.h"
#include "features/city/notices/NoticeTags.h"
#include "features/city/overlay/MainUI.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/prebattle/Tags.h"
#include "features/prebattle/screen/FightBeginView.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Engagements.h"
#include "support/Explorer.h"
#include "support/Fights.h"
#include "widgets/UpView.h"

using namespace testing;

namespace {

using city::tag::levelUp::kGo;
constexpr gui::Tag kCloseLevelUp = city::tag::levelUp::kClose;
using city::tag::levelUp::kOldLevel;

class PopupsTest : public CityTest {
protected:
    // Sets maxPveId to 5 after the login, since level-up popups are held back while it is as low
    // as 1. Tests that expect a popup start here or set the value themselves.
    void logInPastTheOpening(int level) {
        logIn({.level = level});
        player().pveInfo.maxPveId = 5;
    }

    // Sends the notice the way the server would and runs three frames, so that it has been handled
    // by the time the caller looks. An id or interval left out is sent as 0.
    void pushNotice(int type, const std::string& name, int id = 0, int interval = 0) {
        proto::chat::STCWorldNotice notice;
        notice.set_type(type);
        notice.set_name(name);
        notice.set_id(id);
        notice.set_interval(interval);
        socket().session().push(proto::code::SEND_WORLD_NOTICE, notice);
        frames(3);
    }

    /// In the order in which they come on screen.
    std::vector<std::string> noticesWithin(int seconds, const std::vector<std::string>& candidates) {
        // Lists a text each time it appears, not each time it is seen: one that goes away and
        // comes back is listed twice. The record starts empty, so a text already on screen at the
        // call counts as an appearance.
        std::vector<std::string> seen;
        std::map<std::string, bool> wasShown;
        // Four looks a second, the first before any waiting: 25 seconds make 100 looks. A text
        // that comes and goes between two looks is missed.
        for (int step = 0; step < seconds * 4; ++step, wait(0.25)) {
            for (const std::string& text : candidates) {
                // The exchange stores the new state on every look, also when the text is gone, and
                // hands back the old one. Only the change from hidden to shown adds an entry;
                // texts that appear at the same look are added in the order of the candidates.
                if (const bool now = sees(text); !std::exchange(wasShown[text], now) && now) seen.push_back(text);
            }
        }
        return seen;
    }
};

// Going from 14 to 21 may open several features, yet one notice comes, for friends and not for the
// arena. The button to go there is not offered while the level-up popup covers it.
TEST_F(PopupsTest, AJumpAnnouncesItsFirstFeatureOnceAndTheNoticeLeadsThere) {
    logInPastTheOpening(14);
    int friends = 0;
    count<core::route::Friends>(friends);
    player().awards.leveledUp(14, 21);
    // The feature's notice opens first and the level-up popup stands over it.
    EXPECT_TRUE(sees("LV.21"));
    EXPECT_TRUE(sees("[好友]"));
    EXPECT_TRUE(offers(kCloseLevelUp));
    EXPECT_FALSE(offers(kGo));
    // This call takes the level-up popup away and leaves the notice beneath it standing. After the
    // notice has been followed, the same call must not bring it up again.
    city().levelUps.showFunOpenView();
    frames(3);
    EXPECT_FALSE(shown(kCloseLevelUp));
    EXPECT_TRUE(sees("[好友]"));
    EXPECT_FALSE(sees("[竞技场]"));

    tap(kGo);
    city().levelUps.showFunOpenView();
    EXPECT_EQ(friends, 1);
    EXPECT_FALSE(shown(kGo));
}

// Checks that following a notice lays the corner out afresh, so that a button for a function
// opened in the meantime is there at the end.
TEST_F(PopupsTest, FollowingANoticeLaysTheUnfoldedCornerOutWithWhatHasOpenedSince) {
    constexpr gui::Tag kFriendsButton{8};
    logInPastTheOpening(14);
    int friends = 0;
    count<core::route::Friends>(friends);
    // The corner has to be unfolded before the function is added. The check that the button is
    // still missing then proves that the insertion alone lays nothing out.
    if (!city().scene()->mainUI()->rightDown().downBtnState()) tap(city::tag::kToggle);
    wait(1);
    // A member record opens functions without the push that lays the corner out.
    player().functions.openFunList.insert(city::button::kFriends);
    EXPECT_FALSE(shown(kFriendsButton));
    player().awards.leveledUp(14, 15);
    tap(kCloseLevelUp);
    tap(kGo);
    frames(3);
    EXPECT_EQ(friends, 1);
    EXPECT_TRUE(offers(kFriendsButton));
}

// During a sweep the popup takes its old level from the moment the sweep began: 5 at beginSweep,
// so leveledUp(6, 7) shows LV.5 and not LV.6. Once endSweep has run, the first argument counts
// again, and leveledUp(7, 8) shows LV.7.
TEST_F(PopupsTest, TheOldLevelIsTheSweepsOnlyWhileTheSweepLasts) {
    logInPastTheOpening(5);
    city().levelUps.beginSweep();
    player().awards.leveledUp(6, 7);
    EXPECT_EQ(widget<gui::Label>(kOldLevel)->text(), "LV.5");
    tap(kCloseLevelUp);

    city().levelUps.beginSweep();
    city().levelUps.endSweep();
    player().awards.leveledUp(7, 8);
    EXPECT_EQ(widget<gui::Label>(kOldLevel)->text(), "LV.7");
}

// With maxPveId at 1 the level-up shows nothing at all; at 5 it does. The second jump, 9 to 15,
// passes over level 10 without stopping there, and the guide's notice must still come, without a
// button to go anywhere.
TEST_F(PopupsTest, NoPopupDisturbsTheOpeningAndLevelTenAnnouncesItsGuide) {
    logIn({.level = 9});
    player().pveInfo.maxPveId = 1;
    player().awards.leveledUp(9, 10);
    EXPECT_FALSE(shown(kCloseLevelUp));

    player().pveInfo.maxPveId = 5;
    // Replaces the condition the level-up code asks, so the test needs no account for which the
    // guide is really due.
    city().levelUps.isSkillCardGuideDue = [] { return true; };
    player().awards.leveledUp(9, 15);
    tap(kCloseLevelUp);
    EXPECT_TRUE(sees("等级达到10级,开启手牌进阶"));
    EXPECT_FALSE(shown(kGo));
}

// Percent signs and braces in a name must come out as they are, not be taken for format
// placeholders. The ghost and the stranger name nothing that can be announced and must not take a
// turn between the two that play.
TEST_F(PopupsTest, NoticesPlayInTurnAsPlainTextAndThoseAboutNothingAreDropped) {
    logIn({.level = 5});
    pushNotice(9, "100%s {}");
    pushNotice(2, "ghost", 987654);
    pushNotice(13, "stranger");
    pushNotice(7, "champion");
    EXPECT_THAT(noticesWithin(25, {"champion", "ghost", "stranger", "100%s {}"}), ElementsAre("100%s {}", "champion"));
    EXPECT_FALSE(sees("竞技场第一名"));
}

// The speed is 140 points a second: 280 in the two seconds waited. It has to be the same at both
// screen widths, so it may not be derived from the width.
TEST_F(PopupsTest, ANoticeComesInAtTheRightEdgeOfTheScreenAndRunsAtItsOwnSpeedWhereverItsLaneIs) {
    for (const int width : {960, 1136}) {
        SCOPED_TRACE(width);
        setScreenWidth(width);
        logIn({.level = 20});
        pushNotice(7, "champion");
        // Measures the group that holds the text, as that is what moves. A notice that is not
        // found gives -1, far from either width, so the first check fails.
        const auto leftEnd = [&] {
            const auto text = scene()->findIf([](const engine::Node& node) { return node.shownText() == "champion"; });
            return text ? text->parent()->toWorld().x : -1.0f;
        };
        // A few frames have passed since it came.
        EXPECT_NEAR(leftEnd(), static_cast<float>(width), 12);
        const float entered = leftEnd();
        wait(2);
        EXPECT_NEAR(entered - leftEnd(), 280, 8);
    }
}

// Records each change of the pair "text in lane, strip shown" over a notice's whole run, which
// must be exactly out, in, out, with the strip agreeing each time.
TEST_F(PopupsTest, TheLanesStripShowsOnlyWhileANoticesTextIsInTheLane) {
    logIn({.level = 20});
    pushNotice(7, "champion");
    const auto line = scene()->findIf([](const engine::Node& node) { return node.name() == "worldNotices"; });
    ASSERT_TRUE(line);
    const auto strip = line->findByName("strip");
    ASSERT_TRUE(strip);
    const auto lane = line->worldBounds();
    const auto text = scene()->findIf([](const engine::Node& node) { return node.shownText() == "champion"; });
    ASSERT_TRUE(text);
    std::vector<std::pair<bool, bool>> seen; // whether the text is in the lane, whether the strip shows
    // Ends when the line hides itself, or after 300 steps of 0.1 seconds, so that a line that
    // never hides cannot hang the test.
    for (int step = 0; step < 300 && line->isVisible(); ++step, wait(0.1)) {
        // The whole notice: the name and the words after it.
        float left = lane.right(), right = lane.x;
        for (const auto& part : text->parent()->children()) {
            left = std::min(left, part->worldBounds().x);
            right = std::max(right, part->worldBounds().right());
        }
        const std::pair now{left < lane.right() && right > lane.x, strip->isVisible()};
        // Keeps only changes, so the list does not depend on how long each stage lasts.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    // Beside the lane on its way in and on its way out the band is not drawn empty.
    EXPECT_THAT(seen, ElementsAre(std::pair{false, false}, std::pair{true, true}, std::pair{false, false}));
}

// A change of scene takes the line away with the notice still running. The next push rebuilds the
// line even if its own notice is dropped, and the interrupted one goes on from there.
TEST_F(PopupsTest, ANoticeAboutNothingStillBringsTheLineBackAndTheStoppedNoticeMovesOn) {
    logIn({.level = 20});
    pushNotice(7, "champion");
    // Looks the label up anew on each call, because the line built after the change of scene holds
    // a different label from the first one.
    const auto label = [&] {
        const auto text = scene()->findIf([](const engine::Node& node) { return node.shownText() == "champion"; });
        return gui::Ref<gui::Label>(text.as<gui::Label>());
    };
    ASSERT_TRUE(label());
    EXPECT_EQ(label()->style().size, 22);
    EXPECT_EQ(label()->style().outline, 0);
    EXPECT_EQ(label()->color(), (engine::Color{255, 0, 0}));

    changeScene();
    frames(3);
    EXPECT_FALSE(label());
    pushNotice(2, "ghost", 987654);
    ASSERT_TRUE(label()) << "built again for a notice that is then dropped";
    // The notice must really be running again and not just be drawn: one second is worth 140
    // points.
    const float before = label()->toWorld().x;
    wait(1);
    EXPECT_NEAR(before - label()->toWorld().x, 140, 8);
    EXPECT_FALSE(sees("ghost"));
}

// A whisper that arrives away from the city must not light the badge of the city entered next.
TEST_F(PopupsTest, TheChatBadgeIsLitOnTheCityItCameToAndNotOnALaterOne) {
    logIn({.level = 20});
    const auto whisper = [this] {
        proto::chat::STCChatMessage line;
        line.set_channel(proto::chat::PRIVATE_CHAT);
        line.set_from("赫拉");
        line.set_headportrait(1);
        line.set_msg("在吗");
        server().context().sessions.push(account().id(), proto::code::CHAT_CHAT_MESSAGE, line);
        frames(3);
    };
    whisper();
    ASSERT_TRUE(shown(city::tag::kChatBadge));
    changeScene();
    whisper();
    context().navigator.go(core::route::City{});
    // The chat button must be there before the badge is looked for; otherwise the badge would be
    // missing merely because the city is not built yet.
    waitFor(city::tag::kChat);
    EXPECT_FALSE(shown(city::tag::kChatBadge));
}

// The notice carries 3 as its id and 15 as its interval. One showing in the first 12 seconds and
// two in the 60 after the change of scene make three in all, so the count carries over to the new
// scene and stops there.
TEST_F(PopupsTest, ASystemNoticeRepeatsAsOftenAsAskedAcrossScenes) {
    logIn({.level = 5});
    pushNotice(12, "维护", 3, 15);
    EXPECT_THAT(noticesWithin(12, {"维护"}), SizeIs(1));
    changeScene();
    EXPECT_THAT(noticesWithin(60, {"维护"}), SizeIs(2));
}

// The two senders bear the names of the spots where the lines are placed. If a spot were searched
// by name across the scene, a chat text could be found in its stead and the line would move.
TEST_F(PopupsTest, PlayersNamedLikeTheNoticeSpotsLeaveTheLinesWhereTheyWere) {
    logIn({.level = 20});
    tap(city::tag::kChat);
    // The chat is open when the messages come, so that the senders' names are drawn in the scene.
    wait(0.5);
    for (const char* name : {"worldNoticeLine", "systemNoticeLine"}) {
        proto::chat::STCChatMessage line;
        line.set_channel(proto::chat::WORLD);
        line.set_from(name);
        line.set_headportrait(1);
        line.set_msg("hello");
        server().context().sessions.push(account().id(), proto::code::CHAT_CHAT_MESSAGE, line);
    }
    frames(3);
    // Both spots are read before any notice is pushed and serve as the expected positions.
    const engine::Vec2 worldSpot = widget(city::tag::notice::kWorldLine)->toWorld();
    const engine::Vec2 systemSpot = widget(city::tag::notice::kSystemLine)->toWorld();
    pushNotice(7, "champion");
    pushNotice(12, "维护");
    wait(1);
    // Two parents up from the text is the line itself. A missing notice gives {-1, -1}, which
    // matches neither spot.
    const auto lineOf = [&](const char* notice) {
        const auto text = scene()->findIf([&](const engine::Node& node) { return node.shownText() == notice; });
        return text ? text->parent()->parent()->toWorld() : engine::Vec2{-1, -1};
    };
    EXPECT_EQ(lineOf("champion"), worldSpot);
    EXPECT_EQ(lineOf("维护"), systemSpot);
}

// Opens seven screens at two widths, pushes one notice of each kind on each, and checks both
// strips against the texts, pictures and buttons there, then against each other.
TEST_F(PopupsTest, TheNoticeLinesRunClearOfTitlesTextsBarsAndButtonsOnEveryScene) {
    struct Screen {
        engine::Ref<engine::Node> texts;     ///< The screen on top, none of whose texts the lines may cross.
        std::vector<engine::Rect> furniture; ///< Titles and bars drawn as pictures.
        engine::Ref<engine::Node> buttons{}; ///< Whose buttons the lines run between, not over.
        int leastButtons = 0;                ///< That many at least are on screen.
    };
    // Returns a function that opens the screen later, once the width is set. The view is copied
    // into it because the parameter is gone by then.
    const auto prebattle = [&](std::optional<gui::Tag> view) {
        return [&, view] {
            logIn({.level = 24});
            support::openPrebattle(*this);
            if (view) support::changeView(*this, *view);
            const engine::Ref<engine::Node> screen(support::prebattleOf(*this).fightBeginView());
            std::vector<engine::Rect> titles;
            for (const gui::Tag title : {prebattle::tag::kLeftTitle, prebattle::tag::kRightTitle}) {
                // A ribbon that the chosen view does not show is left out rather than failing the
                // test.
                if (const auto ribbon = shown(title)) titles.push_back(ribbon->shownBounds());
            }
            return Screen{screen, titles, screen, 2};
        };
    };
    const struct {
        const char* scene;
        std::function<Screen()> open;
    } scenes[]{
        {"city",
         [&] {
             logIn({.level = 45});
             city::NewsBoard& news = city().news;
             // Turns on news that brings more buttons into the city, so the lines are checked
             // against a crowded screen; changed() makes the city take it in.
             news.hasGiftBox = news.hasFirstTopUpGift = news.hasTimingShop = news.hasWorldBoss = true;
             news.changed();
             return Screen{scene(), {}, scene(), 10};
         }},
        {"battle",
         [&] {
             logIn({.level = 24});
             support::startBattle(*this, support::seededBattle(*this, 1));
             const auto roundSlot = widget(battle::hud::kRoundSlot);
             return Screen{{}, {roundSlot->parent()->shownBounds(), roundSlot->shownBounds()}};
         }},
        {"result",
         [&] {
             logIn({.level = 24});
             support::startBattle(*this, support::seededBattle(*this, 1));
             support::prebattleOf(*this).showResult(true);
             wait(3);
             // The title is on the ribbon at the foot of the banner.
             engine::Rect title = widget("winOrigin")->children().front()->shownBounds();
             // A rectangle's y is its lower edge, so a height of 80 keeps the bottom 80 points,
             // where the ribbon is, and lets a line cross the banner above.
             title.height = 80;
             return Screen{widget("winOrigin")->parent(), {title}};
         }},
        {"prebattle", prebattle({})},
        {"prebattle team", prebattle(prebattle::tag::kChangeTeam)},
        {"prebattle cards", prebattle(prebattle::tag::kChangeCards)},
        {"stage",
         [&] {
             support::Explorer explorer(*this);
             explorer.logIn(11, 12);
             explorer.enter(3);
             return Screen{engine::Ref<engine::Node>(explorer.campaign().stageScreen()),
                           {widget(campaign::tag::kNameFrame)->shownBounds()}};
         }},
    };
    for (const int width : {960, 1136}) {
        setScreenWidth(width);
        for (const auto& [name, open] : scenes) {
            SCOPED_TRACE(fmt::format("{} at {}", name, width));
            const Screen screen = open();
            pushNotice(7, "champion");
            pushNotice(12, "维护");
            wait(1);
            std::vector<engine::Rect> strips;
            for (const char* notice : {"champion", "维护"}) {
                SCOPED_TRACE(notice);
                const auto text = scene()->findIf([&](const engine::Node& node) { return node.shownText() == notice; });
                ASSERT_TRUE(text);
                const engine::Node& line = *text->parent()->parent();
                const engine::Rect band = line.children().front()->worldBounds();
                // A lane's strip fades out at the lane's own ends rather than running on to its clip.
                if (const engine::Rect lane = line.worldBounds(); lane.width < static_cast<float>(width)) {
                    EXPECT_TRUE(band.x >= lane.x - 1 && band.right() <= lane.right() + 1)
                        << "a strip " << band.x << "-" << band.right() << " in a lane " << lane.x << "-"
                        << lane.right();
                }
                strips.push_back(line.children().front()->shownBounds());
                // Compares heights only: a box must lie wholly above or below the band, however
                // far to the side it is. With a band from 500 to 530, a box from 530 to 560 passes
                // and one from 529 does not.
                const auto expectClear = [&](const engine::Rect& box, std::string_view what) {
                    EXPECT_TRUE(box.y >= band.top() || box.top() <= band.y)
                        << what << " " << box.y << "-" << box.top() << " against " << band.y << "-" << band.top();
                };
                if (screen.texts) {
                    screen.texts->visit([&](const engine::Node& node) {
                        // Leaves out only the line under test. In the city, where the whole scene
                        // is searched, the other notice's text has to clear this band as well.
                        if (node.isShown() && !node.shownText().empty() && !node.isWithin(line)) {
                            expectClear(node.shownBounds(), node.shownText());
                        }
                    });
                }
                for (const engine::Rect& piece : screen.furniture) expectClear(piece, "a title or bar");
                if (!screen.buttons) continue;
                const engine::Rect shown = line.children().front()->shownBounds();
                int buttons = 0;
                screen.buttons->visit([&](const engine::Node& node) {
                    if (!dynamic_cast<const gui::Button*>(&node) || !node.isShown() || node.isWithin(line)) return;
                    ++buttons;
                    const engine::Rect button = node.shownBounds();
                    // Buttons, unlike texts, may share the strip's height as long as they stand
                    // beside it, so whole rectangles are compared.
                    EXPECT_TRUE(shown.intersection(button).isEmpty()) << "a button at " << button.x << "," << button.y;
                });
                // Guards against passing because no button was found: the city must show at least
                // 10, the prebattle views at least 2.
                EXPECT_GE(buttons, screen.leastButtons);
            }
            // Two lines on one height stand far enough apart to read as two.
            const engine::Rect& world = strips[0];
            const engine::Rect& system = strips[1];
            // Counts as one height when the overlap exceeds half a strip. With strips at 500-530
            // and 510-540 the overlap is 20, more than 15, so the gap is checked.
            if (std::min(world.top(), system.top()) - std::max(world.y, system.y) > world.height / 2) {
                // Only the difference that fits the actual order is positive. A world strip at
                // 100-400 and a system strip at 450-700 give 50 and -600, hence a gap of 50;
                // strips that overlap sideways give a negative one and fail.
                const float gap = std::max(system.x - world.right(), world.x - system.right());
                EXPECT_GE(gap, 40) << "the lines stand " << gap << " apart";
            }
        }
    }
}

} // namespace
