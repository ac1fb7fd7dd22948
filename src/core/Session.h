#pragma once

#include "base/Signal.h"

namespace core {

/// What the core services need to know about the login. The modules that own these facts keep them up to date.
struct Session {
    int playerLevel = 0;         ///< 0 before the member's record has arrived.
    bool isfightScene = false;   ///< A battle with the server is on screen: no spinner, no ordinary toasts.
    bool loginQueueRuns = false; ///< The login request queue owns the spinner meanwhile.
    bool cityEntered = false;    ///< The main city has been entered since this login.

    /// The socket closed by itself and the player is about to be offered a reconnect: screens that cannot outlive the
    /// connection close.
    base::Signal<> connectionLost;
    /// Every module drops what belongs to one login.
    base::Signal<> loggedOut;

    /// Forgets the login and raises `loggedOut`. It neither closes the socket nor changes the scene: the route
    /// `ReturnToLogin` does all three.
    void releaseAll() {
        playerLevel = 0;
        isfightScene = loginQueueRuns = cityEntered = false;
        loggedOut();
    }
};

} // namespace core
