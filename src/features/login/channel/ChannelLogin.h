#pragma once

#include "base/Connection.h"

namespace core {
struct Context;
}

namespace login {

class Login;

/// What the game does around a channel's account service. Without one, every call does nothing.
class ChannelLogin {
public:
    /// The services by their SDK mode.
    enum Mode { kUc = 1, kHuawei, kDownjoy, kOppo, kXiaomi, k360 };

    ChannelLogin(core::Context& context, Login& login) : m_context(context), m_login(login) {}

    /// With each new login scene.
    void setUp();
    void afterServerList();
    /// The channel's account is to be logged out at the next server list.
    void noteReturnToLogin() { m_isNeedLogoutSDK = true; }
    void showSDKLogin();
    void submitRole(bool atLogin);

private:
    int mode() const;
    void onInit(bool success);
    void onLogin(bool success);
    void onLogout();
    void changeUserCall();
    void showChangeUSerMessageBox();
    void openLoginOncePerRun();

    core::Context& m_context;
    Login& m_login;
    bool m_isCallSDKInit = false;
    bool m_isNeedLogoutSDK = false;
    bool m_isNeedOpenSDKLogin = false;
    base::Connection m_waitSDK;
};

} // namespace login
