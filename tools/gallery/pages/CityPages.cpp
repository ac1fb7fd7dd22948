/*
 * Registers the pages of the city: its parts, its news marks, its notices over various screens and
 * the popups for levelling up and shortages. Plain city pages go through one helper that logs in
 * at a level, runs a step and waits a second, while the notice pages over battles and stages do
 * their own login. Most states are set straight on the running game's player and news objects, and
 * notices are pushed over the server's session.
 */
#include "../Pages.h"
#include "features/city/City.h"
#include "features/city/levelup/LevelUpTags.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/city/scene/MainScene.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Engagements.h"
#include "support/Explorer.h"
#include "support/Fights.h"
#include "widgets/GuideView.h"
#include "widgets/UpViewTags.h"

namespace gallery {
namespace {

using support::Driver;

using city::tag::kToggle;
using widgets::tag::upView::kDiamondIcon;

city::City& cityOf(Driver& driver) {
    return driver.game().feature<city::City>();
}

// Announces a rise in level on the client and leaves the server's account alone. The stage
// progress is set first, so that anything that reacts to the new level already finds it.
void levelUp(Driver& driver, int from, int to) {
    driver.player().pveInfo.maxPveId = 5;
    driver.player().awards.leveledUp(from, to);
}

// The type and the name vary and the id stays 5. Going through the session, the notice arrives
// like any other message from the server, so the player must be logged in.
void pushNotice(Driver& driver, int type, const char* name) {
    proto::chat::STCWorldNotice notice;
    notice.set_type(type);
    notice.set_name(name);
    notice.set_id(5);
    driver.socket().session().push(proto::code::SEND_WORLD_NOTICE, notice);
}

void showAllNews(Driver& driver) {
    city::NewsBoard& news = cityOf(driver).news;
    news.hasTreasureBox = news.hasGiftBox = news.hasFirstTopUpGift = news.hasTimingShop = news.hasWorldBoss = true;
    news.isStoreRefreshed = news.isArenaStoreRefreshed = true;
    // This one is a function to be asked, not a stored flag, so it needs a callable that answers
    // true.
    news.friendStamina = [] { return true; };
    news.timingShopTime = "58:12";
    news.onlineAwardTime = "04:30";
    driver.player().functions.isOnlineGiftPending = true;
    for (const auto dot : {player::kMailDot, player::kAchievementDot}) driver.player().redSpots.set(dot, true);
    // Comes last so that whatever reacts to the change finds all the marks, texts and red spots
    // above already set.
    news.changed();
}

} // namespace

void addCityPages(Pages& pages) {
    // Adds the "city-" prefix to the name and wraps the step in a login and a closing wait. The
    // outer lambda refers to pages directly, but the stored one copies the level and the step,
    // because both parameters are gone by the time the page runs.
    const auto page = [&](const std::string& name, int level, std::function<void(Driver&)> then) {
        pages["city-" + name] = [=](Driver& driver) {
            driver.logIn({.level = level});
            then(driver);
            driver.wait(1);
        };
    };
    page("left", 45, [](Driver& driver) { cityOf(driver).scene()->setMainSceneRotation(19.99f); });
    page("middle", 45, [](Driver& driver) {
        // The toggle works both ways, so it is tapped only when the button with tag 3 is not on
        // show; a tap without the check could fold the buttons away.
        if (!driver.shown(gui::Tag{3})) driver.tap(kToggle);
    });
    page("right", 45, [](Driver& driver) { cityOf(driver).scene()->setMainSceneRotation(-19.99f); });
    page("locked", 1, [](Driver& driver) { driver.tap(kDiamondIcon); });
    page("news", 45, showAllNews);
    // The first online gift is ready two minutes in.
    page("online-ready", 45, [](Driver& driver) { driver.wait(125); });
    page("notices", 45, [](Driver& driver) {
        showAllNews(driver);
        pushNotice(driver, 8, "金羊毛猎手");
        pushNotice(driver, 12, "欢迎来到奥林匹斯！");
        // The helper adds its own second to this, so the notices have run for about six seconds
        // when the page is done.
        driver.wait(5);
    });
    // Shared by the pages below that show the same two notices over another screen. They are
    // registered without the helper, so this wait is the last thing they do.
    const auto withNotices = [](Driver& driver) {
        pushNotice(driver, 8, "金羊毛猎手");
        pushNotice(driver, 12, "欢迎来到奥林匹斯！");
        driver.wait(4);
    };
    pages["city-notices-battle"] = [=](Driver& driver) {
        driver.logIn({.level = 24});
        // The battle has to be up before the notices are pushed, since the page is about how they
        // look over it.
        support::startBattle(driver, support::seededBattle(driver, 1));
        withNotices(driver);
    };
    for (const bool isWin : {true, false}) {
        // The value of isWin is copied into each page, so the two registered by this loop keep
        // their own result: true for the victory, false for the defeat.
        pages[isWin ? "city-notices-victory" : "city-notices-defeat"] = [=](Driver& driver) {
            driver.logIn({.level = 24});
            support::startBattle(driver, support::seededBattle(driver, 1));
            // Shows the result directly, so the page need not wait for the battle to be fought
            // out.
            support::prebattleOf(driver).showResult(isWin);
            withNotices(driver);
        };
    }
    pages["city-notices-prebattle"] = [=](Driver& driver) {
        driver.logIn({.level = 24});
        support::openPrebattle(driver);
        withNotices(driver);
    };
    pages["city-notices-stage"] = [=](Driver& driver) {
        // The explorer does the login here, so driver.logIn is not called as well.
        support::Explorer explorer(driver);
        explorer.logIn(11, 12);
        explorer.enter(3);
        withNotices(driver);
    };
    page("level-up", 12, [](Driver& driver) { levelUp(driver, 11, 12); });
    page("new-function", 28, [](Driver& driver) {
        levelUp(driver, 27, 28);
        // Confirms the level-up window by the text on its button, which makes way for the
        // new-function popup behind it.
        driver.tapText("确定");
    });
    // The notice of level 10 stands in for the new-function popup while the first card to advance is held.
    page("level-ten", 9, [](Driver& driver) {
        player::PlayerSkillCard card;
        card.id = 987654;
        card.templateId = 500029;
        card.grade = card.star = 1;
        // The card must be held before the level-up is announced, because the notice depends on
        // it. Its id is just a number for this one copy; the template id says which card it is.
        driver.player().cards.addPlayerSkillCard(card);
        levelUp(driver, 9, 10);
        driver.tap(city::tag::levelUp::kClose);
    });
    page("shortage", 12, [](Driver& driver) { showGuideView(driver.context(), widgets::Shortage::Stamina); });
}

const PageFile cityPages(addCityPages);

} // namespace gallery
