#pragma once

#include "widgets/MyTableView.h"

namespace login {

class Login;

/// Chooses the account and the server; without a channel's service it also registers, recovers and checks accounts.
class AccountPanel : public widgets::MyTableView {
public:
    enum class Page { Accounts = 1, Register };

    AccountPanel(engine::Engine& engine, Login& login, Page first);

private:
    /// `prefix` begins the names of the tab's three layouts.
    void addTab(std::string_view prefix, widgets::ViewHandler init);
};

} // namespace login
