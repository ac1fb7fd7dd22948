#include "../Pages.h"
#include "core/Guide.h"
#include "features/battle/hud/HudTags.h"
#include "features/city/Doors.h"
#include "support/Explorer.h"
#include "support/Newbie.h"
#include "tables/Chapters.h"

namespace gallery {

using support::Driver;

namespace {

constexpr int kFirstGuide = 10000;

} // namespace

void addTutorialPages(Pages& pages) {
    pages["tutorial-story"] = [](Driver& driver) {
        support::Newbie newbie(driver);
        newbie.startGame();
        newbie.playUntil([&] { return static_cast<bool>(driver.shown("storyVeil")); });
        driver.wait(0.6);
    };
    const std::map<int, std::vector<int>> steps{
        {10000, {1, 2, 3, 4, 5}}, {10002, {1, 2, 3, 4}}, {10003, {1, 3, 4, 5, 6}}};
    for (const auto& [guide, numbers] : steps) {
        for (const int step : numbers) {
            pages[fmt::format("tutorial-{}-{}", guide, step)] = [guide = guide, step](Driver& driver) {
                support::Newbie newbie(driver);
                newbie.startGame();
                if (step == 1 && guide != kFirstGuide) {
                    // A guide that follows a battle starts on the stage screen, past its city step; the city step
                    // shows when the newcomer comes back into the game with that guide due.
                    newbie.playUntil([&] { return driver.context().guide.curGuide == guide; });
                    newbie.startGame();
                }
                newbie.playUntilStep(guide, step);
                driver.wait(0.6);
            };
        }
    }
    // The drawn hero goes into the framed cell of the formation.
    pages["tutorial-100007-2"] = [](Driver& driver) {
        support::logInAtTheBossWithTheAltar(driver);
        support::Newbie newbie(driver);
        newbie.finishTutorial();
        support::Explorer explorer(driver);
        explorer.closePopups();
        explorer.tapWhenPossible(city::tagOf(city::Building::Gate));
        explorer.tapWhenPossible(std::to_string(tables::Chapters::kFirstStage));
        newbie.playUntilStep(core::Guide::kSecondHero, 2);
        driver.wait(0.6);
    };
    // The first rewards' guide has ended on the daily list, which the player has closed: its finger stays on the gate.
    pages["tutorial-10005-end"] = [](Driver& driver) {
        support::logInAtTheBossWithTheAltar(driver);
        support::Newbie newbie(driver);
        newbie.playUntil([&] { return driver.context().guide.curGuide == 10005; });
        newbie.playUntil([&] { return !driver.context().guide.running(); });
        driver.wait(1);
        const auto screen = driver.engine().screenSize();
        driver.tapAt({screen.width / 2 + 420, screen.height / 2 + 280}); // the list's close
        driver.wait(1);
    };
    // The cards that the guided battles teach.
    for (const int guide : {10000, 10003}) {
        pages[fmt::format("tutorial-{}-battle", guide)] = [guide](Driver& driver) {
            support::Newbie newbie(driver);
            newbie.startGame();
            newbie.playUntilStep(guide, guide == 10000 ? 4 : 7);
            newbie.playUntil([&] { return static_cast<bool>(driver.shown(battle::hud::kFinger)); });
            driver.wait(1.2);
        };
    }
}

const PageFile tutorialPages(addTutorialPages);

} // namespace gallery
