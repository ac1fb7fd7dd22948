/*
 * Gives city tests short ways to the city, its scene, awards and route counters.
 */
#pragma once

#include "devserver/account/Grant.h"
#include "features/city/City.h"
#include "features/city/scene/MainScene.h"
#include "player/Player.h"
#include "support/GameTest.h"

class CityTest : public support::GameTest {
protected:
    city::City& city() { return game().feature<city::City>(); }
    city::MainScene& hub() { return *city().scene(); }

    void grant(tables::AwardType kind, std::int64_t value) {
        devserver::Grant(server().context(), account()).add(kind, value).push(socket().session());
        frames(3);
    }

    /// Takes a route over from its feature and counts its uses.
    template <class Route>
    void count(int& uses) {
        context().navigator.standIn<Route>([&uses] { ++uses; });
    }
};
