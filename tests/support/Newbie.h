#pragma once

#include <functional>

#include "support/Driver.h"

namespace support {

/// Plays as a new player does: reads the dialogues, takes the name that is offered and does what the finger shows.
/// Left alone on a stage, it explores and fights without playing a card.
class Newbie {
public:
    explicit Newbie(Driver& driver) : m_driver(driver) {}

    /// Launches the client and goes through the login scene as a guest.
    void startGame();
    /// Goes through the login scene that is shown, as a guest.
    void enterGame();
    /// Does the next thing that the screen asks for; false when it asks for nothing.
    bool act();
    /// Throws, saying what is on screen, when nothing is asked for minutes on end.
    void playUntil(const std::function<bool()>& condition);
    /// Until that step of that guide points at something.
    void playUntilStep(int guideId, int step);
    /// Until the last guide has ended.
    void finishTutorial();

private:
    bool tapAny(std::initializer_list<gui::Key> keys);
    bool followFinger();
    void imitateDrag(const Driver::NodeRef& finger);

    Driver& m_driver;
};

/// Logs in with only the boss of the tutorial's stage left, the account changed by `edit` after that.
void logInAtTheBoss(Driver& driver, const std::function<void(devserver::state::Account&)>& edit = {});
/// The same at the level that opens the altar, with the companion whom the stage's encounter brings.
void logInAtTheBossWithTheAltar(Driver& driver);

} // namespace support
