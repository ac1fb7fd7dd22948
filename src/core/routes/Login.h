#pragma once

/// The screens of the login and the account.
namespace core::route {

/// A new login scene, after the version check.
struct Login {};

/// The one way back to the login scene: releases the login, closes the socket and shows a new login scene.
struct ReturnToLogin {
    /// After a battle whose results never came, the game starts afresh from its tables (`login::Login::tablesRebuilt`).
    bool rebuildsTables = false;
};

/// The panel in which a new player chooses a name.
struct FirstNaming {};

struct PlayerSettings {};

} // namespace core::route
