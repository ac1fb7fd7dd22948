#pragma once

#include <functional>
#include <string>

#include "base/Notify.h"

namespace platform {

/// The account service of the channel store. This class itself is that of a build without the store: it never answers.
class StoreInterface {
public:
    using LoginHandler = std::function<void(const std::string& token)>;

    virtual ~StoreInterface() = default;

    /// The handler gets the store's session token once the player has logged in on the store's view.
    void registerLoginHandler(LoginHandler handler) { m_onLogin = std::move(handler); }

    virtual void initKYSDK() {}
    /// Shows the store's login view.
    virtual void showUesrViewWithOption(bool /*option*/) {}
    /// Opens the store's user centre.
    virtual void showSetUpView() {}
    virtual void loginOut() {}

protected:
    void reportLogin(const std::string& token) const { base::notify(m_onLogin, token); }

private:
    LoginHandler m_onLogin;
};

} // namespace platform
