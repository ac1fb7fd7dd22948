#pragma once

#include "engine/Scene.h"
#include "gui/Root.h"

namespace login {

class Login;

/// Shows the account and the server that will be used, and the button that enters the game.
class LoginScene : public engine::Scene {
public:
    /// Touches are blocked this long after the enter button.
    static constexpr float kPauseAfterEntering = 0.5f;

    LoginScene(engine::Engine& engine, Login& login);

    void enableControls();
    /// Puts the progress of an asset update in the place of the controls.
    void showUpdate(int percent, std::string text);
    void hideUpdate();

protected:
    void entered() override;

private:
    void enableBackKey() { m_root->setBackKeyEnabled(true); }
    void initEffect();
    void prepareControls();
    void showUIMove();
    void showCurLogin();
    void askToQuit();
    void showUpdatePanel(bool shown);

    Login& m_login;
    const bool m_isOfficial;
    engine::Ref<gui::Root> m_root;
};

} // namespace login
