#pragma once

#include <functional>
#include <string>

#include "base/Notify.h"

namespace platform {

/// The account service of the channel that the game is published through. Results come later, through the callbacks;
/// registering one replaces the one before. This class itself is the service of a build without a channel: it never
/// answers.
class CSdkManager {
public:
    virtual ~CSdkManager() = default;

    void registerInitCall(std::function<void(bool success)> callback) { m_onInit = std::move(callback); }
    void registerLoginCall(std::function<void(bool success)> callback) { m_onLogin = std::move(callback); }
    void registerLogoutCall(std::function<void()> callback) { m_onLogout = std::move(callback); }
    void registerChangeUserCall(std::function<void()> callback) { m_onChangeUser = std::move(callback); }

    virtual void sdk_init() {}
    virtual void sdk_login() {}
    virtual void sdk_logout() {}
    /// The channel's own way of quitting the game.
    virtual void sdk_exitSdk() {}

    /// The session token; empty while nobody is logged in.
    virtual std::string getsid() const { return {}; }
    virtual std::string getTokenSecret() const { return {}; }
    /// The name of the channel account.
    virtual std::string getAccount() const { return {}; }

    virtual void setServerName(const std::string& /*name*/) {}
    virtual void setServerID(int /*id*/) {}
    virtual void sdk_submitExtendData(const std::string& /*roleName*/, int /*level*/, const std::string& /*serverName*/,
                                      bool /*atLogin*/) {}

protected:
    void reportInit(bool success) const { base::notify(m_onInit, success); }
    void reportLogin(bool success) const { base::notify(m_onLogin, success); }
    void reportLogout() const { base::notify(m_onLogout); }
    void reportChangeUser() const { base::notify(m_onChangeUser); }

private:
    std::function<void(bool)> m_onInit;
    std::function<void(bool)> m_onLogin;
    std::function<void()> m_onLogout;
    std::function<void()> m_onChangeUser;
};

} // namespace platform
