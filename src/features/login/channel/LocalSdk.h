#pragma once

#include "base/Connection.h"
#include "platform/CSdkManager.h"

namespace core {
struct Context;
}

namespace login {

/// Our own channel account service, for builds that have no channel's. It believes whoever gives it a name, so it
/// suits the stand-in server and nothing else.
class LocalSdk : public platform::CSdkManager {
public:
    explicit LocalSdk(core::Context& context) : m_context(context) {}

    void sdk_init() override;
    /// While somebody is logged in, a new name is a change of user.
    void sdk_login() override;
    void sdk_logout() override;
    void sdk_exitSdk() override;
    std::string getsid() const override;
    std::string getTokenSecret() const override;
    std::string getAccount() const override { return m_account; }

private:
    void logIn(const std::string& account);

    core::Context& m_context;
    std::string m_account;
    base::Connection m_initialising;
    base::Connection m_loggingOut;
};

} // namespace login
