#pragma once

#include "widgets/Popup.h"

namespace login {

class Login;

/// Takes a new name and, after a question, buys it for diamonds. The server does the charging.
class RenamePage : public widgets::Popup {
public:
    RenamePage(engine::Engine& engine, Login& login, std::function<void()> onShortOfDiamonds);

private:
    void affirmChangeName();
    void sendName();
    const std::string& typedName() const;

    Login& m_login;
    std::function<void()> m_onShortOfDiamonds;
};

} // namespace login
