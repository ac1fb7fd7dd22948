#pragma once

#include "base/Signal.h"
#include "engine/Ref.h"

namespace login {

class Login;
class NewPlayerInfoView;

/// The player's settings panel, and the replies that it asks for.
class Settings {
public:
    explicit Settings(Login& login);

    void open();
    /// No control of the panel opens these two.
    void openGiftCodeForm();
    void openReminders();

    base::Signal<> renamed;
    /// The player has switched one of the device's reminders (1001 to 1004) on or off.
    base::Signal<int, bool> reminderSwitched;

private:
    Login& m_login;
    engine::Ref<NewPlayerInfoView> m_panel;
};

} // namespace login
