#pragma once

#include "features/login/account/Replies.h"
#include "widgets/Popup.h"

namespace login {

class Login;

/// The channel store's list of servers.
class ServerPicker : public widgets::Popup {
public:
    ServerPicker(engine::Engine& engine, Login& login);

private:
    engine::Ref<gui::Widget> makeRow(const GameServer& server);

    Login& m_login;
};

} // namespace login
