#pragma once

#include "base/Connection.h"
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
    /// The device's reminders have been set anew, and the store is to add the one for its next refresh.
    base::Signal<> storeReminderWanted;

private:
    /// A switch that was never touched is on.
    bool isSwitchedOn(const char* key) const;
    void scheduleReminders();

    Login& m_login;
    engine::Ref<NewPlayerInfoView> m_panel;
    base::Connection m_onSynchronised;
};

} // namespace login
