/*
 * Builds the account panel's tabs and closes it once a choice is made or the service accepts an
 * account. The forms are handed the service's own methods, so the panel does no account work
 * itself.
 */
#include "features/login/scene/AccountPanel.h"

#include "core/Context.h"
#include "features/login/Login.h"
#include "features/login/account/AccountForm.h"
#include "features/login/scene/AccountsTab.h"

namespace login {

AccountPanel::AccountPanel(engine::Engine& engine, Login& login, Page first) : MyTableView(engine) {
    addTab("UM", [this, &login](gui::Widget& view) { view.add<AccountsTab>(login, view, [this] { close(); }); });
    // With a channel SDK only the first tab exists, so Page::Register has no tab to open.
    if (!login.context.channel.hasSdk()) {
        addTab("RG", [&login](gui::Widget& view) {
            bindNewAccountForm(login.context, view, std::bind_front(&AccountService::registerAccount, &login.service));
        });
        addTab("PS", [&login](gui::Widget& view) {
            bindRecoveryForm(login.context, view, std::bind_front(&AccountService::recoverPassword, &login.service));
        });
        addTab("LG", [&login](gui::Widget& view) {
            bindLoginForm(login.context, view, std::bind_front(&AccountService::checkAccount, &login.service));
        });
    }
    setTabPosition();
    // The values of Page follow the order of the addTab() calls, counted from 1: Register is 2,
    // the second tab.
    setFocusIndex(static_cast<int>(first));
    keep(login.service.accountAccepted.connect([this] { close(); }));
}

void AccountPanel::addTab(std::string_view prefix, widgets::ViewHandler init) {
    // "UM" gives newSource/UMBtnNormal.json, UMBtnPress.json and UMView.json.
    const auto layout = [&](std::string_view rest) { return fmt::format("newSource/{}{}.json", prefix, rest); };
    addView({layout("BtnNormal"), layout("BtnPress"), layout("View"), std::move(init)});
}

} // namespace login
