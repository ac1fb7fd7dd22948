#pragma once

#include "base/Connection.h"
#include "engine/Color.h"
#include "widgets/MyPanel.h"

namespace core {
struct Context;
}

namespace login {

class Login;

/// The player's account, level and stamina, the sound switches, and the ways to rename, bind and log out.
class NewPlayerInfoView : public widgets::MyPanel {
public:
    NewPlayerInfoView(engine::Engine& engine, Login& login);

    /// Counts down to the next stamina point, and on to each one after it.
    void showPowerGetTime(int seconds);

protected:
    void entered() override;

private:
    void showPlayer();
    void showAccount();
    void bindButtons();
    void bindSoundSwitch(gui::Tag tag, bool isOn, void (*flip)(core::Context&, bool on));
    void showAccountBangding();
    void backToLoginBtn();

    Login& m_login;
    const engine::Color m_layoutNameColor;
    int m_physicalpowerTime = 0;
    base::Connection m_countdown;
};

} // namespace login
