/*
 * Drives the navigator to the city three times and stores, for each signal from the city, the
 * entry code with the Heroes openings counted by then. The pairs therefore show both the order of
 * the arrivals and whether the door came before its announcement.
 */
#include "CityTest.h"
#include "core/routes/Heroes.h"

using namespace testing;
namespace route = core::route;
using route::CityEntry;

namespace {

using ArrivalTest = CityTest;

TEST_F(ArrivalTest, EachArrivalIsAnnouncedWithItsEntryCodeOnceItsDoorHasOpened) {
    logIn({.level = 30});
    int heroes = 0;
    count<route::Heroes>(heroes);
    std::vector<std::pair<CityEntry, int>> arrivals;
    // The count is copied while the signal runs: an announcement ahead of the door would store 0
    // with the first entry.
    const auto listening = city().arrived.connect([&](CityEntry entry) { arrivals.emplace_back(entry, heroes); });

    context().navigator.go(route::City{CityEntry::HeroBookAfterBattle});
    frames(3);
    EXPECT_THAT(arrivals, ElementsAre(Pair(CityEntry::HeroBookAfterBattle, 1)));

    changeScene();
    frames();
    context().navigator.go(route::City{CityEntry::ObtainViewer});
    EXPECT_EQ(arrivals.size(), 1) << "not before the scene has entered";
    frames(5);
    context().navigator.go(route::City{.needOpenUiId = CityEntry::None, .throughLoadingScene = true});
    waitUntil([&] { return arrivals.size() == 3; });
    EXPECT_THAT(arrivals, ElementsAre(Pair(CityEntry::HeroBookAfterBattle, 1), Pair(CityEntry::ObtainViewer, 1),
                                      Pair(CityEntry::None, 1)));
}

} // namespace
