#pragma once

#include <functional>
#include <string>

#include "base/Connection.h"
#include "engine/Color.h"
#include "features/login/account/Replies.h"

namespace core {
struct Context;
}
namespace proto::member {
class STCmemberLogin;
}

namespace login {

class Login;

/// How a server's status is shown.
struct StatusLabel {
    std::string text;
    engine::Color color;
};

/// The way from the login scene to a logged-in member, and back to one after the connection has dropped.
/// A build has one road, by where its accounts live.
class LoginRoad {
public:
    virtual ~LoginRoad() = default;

    /// The login scene's controls have appeared.
    virtual void begin() = 0;
    /// The enter button.
    virtual void login() = 0;
    /// Logs in again, if the connection has been lost or closed.
    virtual void reLogin();
    virtual StatusLabel statusLabel(int status) const = 0;

protected:
    enum class Relogin {
        None,
        Dropped,       ///< The next member login is a reconnect.
        ClosedByClient ///< The closed event that follows is no news.
    };

    LoginRoad(core::Context& context, Login& login);

    virtual void connetOK() = 0;
    virtual void connetClose() = 0;
    virtual void loginGame(const proto::member::STCmemberLogin& reply) = 0;

    /// Takes a server list; or says why there is none, offers to ask again and gives false.
    bool acceptServerList(const ServerListReply& reply, int problemText, std::function<void()> askAgain);
    /// The alert whose button tries again.
    void offerReLogin(std::string message, std::string buttonTitle = {});
    /// Remembers the account and server of a login that is not a reconnect.
    void rememberLogin();
    /// One attempt; a connection that stands counts as just made.
    void connect();
    /// An attempt every second, until one succeeds or the player is logged out.
    void keepConnecting();
    void sendMemberLogin(const std::string& account);
    bool isServerOnThisMachine() const;

    core::Context& m_context;
    Login& m_login;
    Relogin m_isrelogin = Relogin::None;
    std::string m_token; ///< From the account login, for the member login. It is never stored.

private:
    base::Connection m_onOwnClose;
    base::Connection m_connectRetry;
    base::Connection m_onLogout;
};

} // namespace login
