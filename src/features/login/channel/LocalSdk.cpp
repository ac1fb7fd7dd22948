/*
 * Keeps one account name in memory and derives the session id and token from it; an empty name
 * means that nobody is logged in. Init and logout are reported through the scheduler, a login by
 * way of the dialog and logIn.
 */
#include "features/login/channel/LocalSdk.h"

#include "base/Digest.h"
#include "core/Context.h"
#include "features/login/channel/ChannelDialog.h"

namespace login {

void LocalSdk::sdk_init() {
    m_initialising = m_context.engine.scheduler().after(0, [this] { reportInit(true); });
}

void LocalSdk::sdk_login() {
    showChannelDialog(m_context, "渠道账号登录", m_account, [this](const std::string& account) { logIn(account); });
}

void LocalSdk::sdk_logout() {
    m_account.clear();
    m_loggingOut = m_context.engine.scheduler().after(0, [this] { reportLogout(); });
}

void LocalSdk::sdk_exitSdk() {
    m_context.engine.quit();
}

std::string LocalSdk::getsid() const {
    return m_account.empty() ? "" : base::sha256(m_context.channel.canal() + m_account);
}

std::string LocalSdk::getTokenSecret() const {
    return m_account.empty() ? "" : base::md5(getsid());
}

void LocalSdk::logIn(const std::string& account) {
    if (account.empty()) return reportLogin(false);
    // The new name is stored before the report, so listeners read its session id. From "" to
    // "ann", or "ann" again, is a login; "ann" to "bob" is a change of user.
    const std::string former = std::exchange(m_account, account);
    former.empty() || former == account ? reportLogin(true) : reportChangeUser();
}

} // namespace login
