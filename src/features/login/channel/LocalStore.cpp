#include "features/login/channel/LocalStore.h"

#include "base/Digest.h"
#include "features/login/channel/ChannelDialog.h"

namespace login {

void LocalStore::showUesrViewWithOption(bool) {
    ask("商店账号登录");
}

void LocalStore::showSetUpView() {
    ask("用户中心");
}

void LocalStore::ask(const std::string& title) {
    showChannelDialog(m_context, title, m_account, [this, title](const std::string& account) {
        // Without an account the login scene has no working control, so there is no giving up.
        if (account.empty() && m_account.empty()) return ask(title);
        if (account.empty()) return;
        m_account = account;
        reportLogin(base::sha256(account));
    });
}

} // namespace login
