#pragma once

#include "devserver/Clock.h"
#include "devserver/state.pb.h"
#include "features/activities/Rewards.h"
#include "features/activities/daily/ActiveView.h"
#include "features/city/City.h"
#include "player/Player.h"
#include "support/GameTest.h"

/// The rewards outside the activities screen, played through the city.
class RewardsTest : public support::GameTest {
protected:
    static constexpr gui::Tag kDailyTasksButton{7};

    activities::Rewards& rewards() { return game().feature<activities::Rewards>(); }
    activities::GiftInfo& gifts() { return rewards().gifts; }
    city::City& city() { return game().feature<city::City>(); }
    activities::ActiveView& panel() { return *rewards().daily.view(); }

    /// The stand-in's day, in days since the epoch.
    int today() { return devserver::dayOf(world().clock.now()); }

    /// Opens the daily tasks panel from the city's button and waits for its pages to be drawn.
    void openDailyTasks() {
        tap(kDailyTasksButton);
        waitUntil([this] { return rewards().daily.view() && rewards().daily.m_activeInfo && gifts().activeGift; });
        frames(3);
    }
};
