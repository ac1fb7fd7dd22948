#pragma once

#include "protocol/pve.pb.h"
#include "support/Driver.h"
#include "tables/Chapters.h"

namespace campaign {
class Campaign;
}
namespace devserver::state {
class StageRecord;
}

namespace support {

/// Plays the campaign by touch.
class Explorer {
public:
    explicit Explorer(Driver& driver) : m_driver(driver) {}

    campaign::Campaign& campaign();
    /// The server's record of a stage.
    devserver::state::StageRecord& record(int totalId);

    /// Logs in to an account that has come as far as that stage.
    void logIn(int level, int furthestStage);
    void openMap(int chapter = 0);
    /// From the city, over the map.
    void enter(int totalId);
    /// Enters with that card waiting, and waits until it can be tapped.
    void enterAt(int totalId, proto::pve::PVEEVENTTYPE card, int stars = 0);

    /// Takes a step and taps through a talk; returns what has turned up, once it can be answered.
    proto::pve::PVEEVENTTYPE advance();
    void finishTalk();
    /// From the pre-battle screen, in automatic mode, to the scene after the result.
    void fight();
    /// Fights the waiting monster, turns the treasure over, or declines the detour.
    void settleCard();
    /// Explores up to and including the boss; returns what turned up.
    std::vector<int> clearStage();
    /// Dismisses level-up popups.
    void closePopups();
    void tapWhenPossible(gui::Key key);

private:
    Driver& m_driver;
};

} // namespace support
