#pragma once

#include "platform/StoreInterface.h"

namespace core {
struct Context;
}

namespace login {

/// Our own account service in place of the channel store's. Like LocalSdk, it believes any name.
class LocalStore : public platform::StoreInterface {
public:
    explicit LocalStore(core::Context& context) : m_context(context) {}

    void showUesrViewWithOption(bool option) override;
    void showSetUpView() override;
    void loginOut() override { m_account.clear(); }

private:
    void ask(const std::string& title);

    core::Context& m_context;
    std::string m_account;
};

} // namespace login
