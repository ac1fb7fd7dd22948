#pragma once

#include <functional>

#include "features/login/account/Accounts.h"
#include "gui/Widget.h"

namespace login {

class Login;

/// The account panel's first tab: the stored accounts' roles and, ten to a page, the servers.
class AccountsTab : public gui::Widget {
public:
    /// It fills `view`, and belongs into it. `onChosen` runs once the choice has been applied.
    AccountsTab(engine::Engine& engine, Login& login, gui::Widget& view, std::function<void()> onChosen);

private:
    void showLastLogin();
    void updateLeftList();
    void focus(int page);
    void showRoles();
    void showServers(int page);
    engine::Ref<gui::Widget> makeRole(const StoredAccount& account);
    void describe(gui::Widget& row, const GameServer& server);
    void showGrid(std::string title, const std::vector<engine::Ref<gui::Widget>>& cells, int columns, float rowHeight);

    Login& m_login;
    gui::Widget& m_view;
    std::function<void()> m_onChosen;
    int m_page = 0;
    base::Connection m_onForgotten;
};

} // namespace login
