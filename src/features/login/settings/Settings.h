#pragma once

#include "base/Signal.h"
#include "engine/Ref.h"

namespace gui {
class Widget;
}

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
    void scheduleReminders(const gui::Widget& page);

    Login& m_login;
    engine::Ref<NewPlayerInfoView> m_panel;
};

} // namespace login
