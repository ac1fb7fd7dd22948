#pragma once

#include "features/login/road/LoginRoad.h"

namespace login {

/// Logs in through the account endpoint's numbered commands: as a guest, by name, or with a channel's token.
class OfficialRoad : public LoginRoad {
public:
    OfficialRoad(core::Context& context, Login& login) : LoginRoad(context, login) {}

    void begin() override;
    void login() override;
    void reLogin() override;
    StatusLabel statusLabel(int status) const override;

private:
    void getServerList();
    void deriveStoreAccount();
    void loginToServer();
    /// Opens the channel's login, without a spinner over it.
    void showSDKLogin();
    void loginCallBack(const std::optional<std::string>& body);
    void showRefusal(const Fields& reply);
    void connetOK() override;
    void connetClose() override;
    void loginGame(const proto::member::STCmemberLogin& reply) override;

    int m_loginNum = 0; ///< The account logins re-sent in this run.
};

} // namespace login
