/*
 * Registers the gallery pages for the screens before a battle and for its result. The first group
 * logs in, opens the face-off or the expedition and may change the view. The second runs through
 * onResult, which fights a seeded battle to its end and waits a given time, so that a page shows
 * either the fanfare or the finished result.
 */
#include "../Pages.h"
#include "features/prebattle/Tags.h"
#include "player/Player.h"
#include "protocol/awardType.pb.h"
#include "protocol/lineup.pb.h"
#include "support/Awards.h"
#include "support/Engagements.h"
#include "support/Fights.h"

namespace gallery {
namespace {

using namespace prebattle::tag;
using namespace support;

void onFaceOff(Driver& driver) {
    driver.logIn({.level = 24});
    openPrebattle(driver);
}

void onExpedition(Driver& driver) {
    driver.logIn({.level = 24});
    auto offered = engagement(battle::Kind::PveDungeons, proto::lineup::expedition);
    int hp = 0;
    // std::exchange returns the old value and stores the raised one, so the placed heroes get 0,
    // 25, 50 and so on: the first has nothing left, the next a quarter of 100.
    for (const auto& hero : driver.player().formations.placedHeroes())
        offered.expedition[hero->id] = {std::exchange(hp, hp + 25), 100, 60};
    openPrebattle(driver, offered);
}

using Awards = std::vector<tables::Award>;

// Built on the first call and shared afterwards as a constant, so a page that wants more awards
// has to copy it.
const Awards& someAwards() {
    using namespace proto::award;
    static const Awards awards{
        {EXP, 0, 60}, {SILVER, 0, 1200}, {ITEM, 10003, 3}, {GENERAL, 600010, 2}, {ARMING, 506, 1}};
    return awards;
}

/// The result opens over the battle as it ends, as in the game: the first seed's battle is won, the second's lost.
void onResult(Driver& driver, bool isWin, double seconds, const Awards& awards = someAwards()) {
    driver.logIn({.level = 24});
    std::vector<proto::general::GeneralExp> gains;
    for (const auto& hero : driver.player().formations.placedHeroes())
        gains.push_back(generalExp(hero->id, hero->grade + (gains.size() == 1), 160));
    auto setup = seededBattle(driver, isWin ? 1 : 2);
    // Set before the setup is moved into the battle. The flag passed in is ignored and isWin is
    // shown, which agrees with the battle because the seed was chosen from it.
    setup.onFinish = [&driver, isWin](bool) { prebattleOf(driver).showResult(isWin); };
    startBattle(driver, std::move(setup));
    // The awards are handed over while the battle is still running, so that they are there when
    // showResult is called at its end.
    prebattleOf(driver).receiveResult(awardOf(awards), gains);
    driver.waitUntil([&] { return bool(prebattleOf(driver).battleResult()); }, 120);
    driver.wait(seconds);
}

} // namespace

void addPrebattlePages(Pages& pages) {
    pages["prebattle-face-off"] = onFaceOff;
    pages["prebattle-team"] = [](Driver& driver) {
        driver.setScreenWidth(960);
        onFaceOff(driver);
        changeView(driver, kChangeTeam);
    };
    pages["prebattle-cards"] = [](Driver& driver) {
        onFaceOff(driver);
        changeView(driver, kChangeCards);
    };
    pages["prebattle-drag"] = [](Driver& driver) {
        onFaceOff(driver);
        changeView(driver, kChangeTeam);
        const auto row = driver.widget(gui::Tag{600003});
        row->injectPushDown(Driver::centreOf(row));
        // The move ends a little off the centre of the cell and no release follows, so the page
        // catches the drag under way.
        row->injectMove(Driver::centreOf(driver.widget(kOwnCells + 5)) + engine::Vec2{30, -20});
        driver.player().placements.bondsChanged({{"雅典娜", 3, "智慧之光", true}});
        driver.wait(0.6);
    };
    pages["prebattle-expedition"] = onExpedition;
    pages["prebattle-expedition-team"] = [](Driver& driver) {
        onExpedition(driver);
        changeView(driver, kChangeTeam);
    };
    pages["result-victory-fanfare"] = [](Driver& driver) { onResult(driver, true, 1.4); };
    pages["result-victory"] = [](Driver& driver) { onResult(driver, true, 3.7); };
    pages["result-victory-spoils"] = [](Driver& driver) {
        using namespace proto::award;
        // A copy, as the shared list is constant. Eight items join the five awards, which makes 13
        // to lay out.
        Awards awards = someAwards();
        for (const int item : {1, 2, 3, 101, 102, 103, 201, 202}) awards.push_back({ITEM, item, 2});
        onResult(driver, true, 3.7, awards);
    };
    pages["result-defeat-fanfare"] = [](Driver& driver) { onResult(driver, false, 0.9); };
    pages["result-defeat"] = [](Driver& driver) { onResult(driver, false, 3); };
}

const PageFile prebattlePages(addPrebattlePages);

} // namespace gallery
