/*
 * Fills the account panel's first tab: a list of page buttons on the left and a grid on the right.
 * Page 0 shows the stored roles and the later pages ten servers each, with m_page holding the one
 * in focus. focus() dims the chosen button and has the grid drawn again. A click on a role or
 * server passes the choice to the service and then runs m_onChosen.
 */
#include "features/login/scene/AccountsTab.h"

#include "core/Context.h"
#include "features/login/Grid.h"
#include "features/login/Login.h"
#include "gui/Gui.h"
#include "widgets/Decorations.h"

namespace login {
namespace {

constexpr gui::Tag kLeftList{3703};
constexpr gui::Tag kRightSide{3704};
constexpr gui::Tag kTitle{1530};
constexpr gui::Tag kLastLogin{1527};
constexpr gui::Tag kRoleHead{1535};
constexpr gui::Tag kRoleName{1539};
constexpr gui::Tag kRoleLevel{1538};
constexpr gui::Tag kRoleServer{1537};
/// The pages of servers count from 1.
constexpr int kRolesPage = 0;
constexpr int kServersAPage = 10;

// Positions count from 1: page 1 begins at 1 and page 2 at 11. The roles page, 0, gives -9, which
// updateLeftList() relies on.
int firstOn(int page) {
    return (page - 1) * kServersAPage + 1;
}

int lastOn(int page) {
    return page * kServersAPage;
}

} // namespace

AccountsTab::AccountsTab(engine::Engine& engine, Login& login, gui::Widget& view, std::function<void()> onChosen)
    : Widget(engine), m_login(login), m_view(view), m_onChosen(std::move(onChosen)) {
    showLastLogin();
    // The buttons must exist before focus(), which goes through them to set their brightness.
    updateLeftList();
    focus(kRolesPage);
    m_onForgotten = login.service.accounts.forgotten.connect([this] {
        // A forgotten account changes only the roles, so a server page is left as it is.
        if (m_page == kRolesPage) showRoles();
    });
}

void AccountsTab::showLastLogin() {
    if (const auto& server = m_login.service.accounts.server) describe(*m_view.get(kLastLogin), *server);
}

void AccountsTab::updateLeftList() {
    // The roles page begins at -9 and so gets its button even when there are no servers; the
    // signed size keeps that comparison right. With 23 servers, pages 1 to 3 follow, and page 4
    // would begin at 31 and ends the loop.
    for (int page = kRolesPage; firstOn(page) <= std::ssize(m_login.service.serverList); ++page) {
        const auto button = gui::styled(engine(), "login.page").as<gui::Button>();
        button->setText(page == kRolesPage ? "已创建角色" : fmt::format("{} - {}区", firstOn(page), lastOn(page)));
        button->onTap([this, page] {
            // The roles stand as drawn while their button has the focus; a server page is drawn again.
            if (page != kRolesPage || m_page != kRolesPage) focus(page);
        });
        m_view.get<gui::ListView>(kLeftList)->addItem(button);
    }
}

void AccountsTab::focus(int page) {
    m_page = page;
    // Works because the buttons were added in page order from 0, so a button's place in the list
    // is its page. The one in focus is the one not bright.
    int index = kRolesPage;
    for (const auto& button : m_view.get<gui::ListView>(kLeftList)->items())
        button.as<gui::Widget>()->setBright(index++ != page);
    page == kRolesPage ? showRoles() : showServers(page);
}

void AccountsTab::showRoles() {
    std::vector<engine::Ref<gui::Widget>> roles;
    for (const auto& [key, account] : m_login.service.accounts.userData) roles.push_back(makeRole(account));
    showGrid("本账号所有角色", roles, 3, 200);
}

void AccountsTab::showServers(int page) {
    const auto& servers = m_login.service.serverList;
    std::vector<engine::Ref<gui::Widget>> rows;
    // The last page may be short: with 23 servers page 3 runs from 21 to 23, though its title
    // still says 21-30. Positions count from 1, hence the index one lower.
    for (int position = firstOn(page); position <= std::min<int>(lastOn(page), servers.size()); ++position) {
        const GameServer& server = servers[position - 1];
        const auto row = rows.emplace_back(gui::styled(engine(), "login.server"));
        describe(*row, server);
        row->get("recommended")->setVisible(server.status == 0 || server.status == 1);
        // The id is copied, so the click does not depend on the server list staying as it was when
        // the row was drawn.
        row->onClick([this, id = server.id] {
            m_login.service.chooseServer(id);
            // Comes last because it closes the panel, and this tab with it.
            m_onChosen();
        });
    }
    showGrid(fmt::format("服务器{}-{}区", firstOn(page), lastOn(page)), rows, 2, 56);
}

engine::Ref<gui::Widget> AccountsTab::makeRole(const StoredAccount& account) {
    // A channel's player is no guest, though the role is kept in the guest's record.
    const bool isChannelRole = account.isdefault && m_login.context.channel.hasSdk();
    const auto role = gui::load(engine(), "newSource/UMItem.json");
    role->setImageOf(kRoleHead, widgets::getHeadPic(m_login.context, account.pic));
    role->setTextOf(kRoleName, account.isdefault && !isChannelRole ? "游客" : account.roleName);
    // An account without a level gets an empty text, and its plate is hidden below.
    role->setTextOf(kRoleLevel, account.level ? std::to_string(*account.level) : "");
    role->setTextOf(kRoleServer, account.serverName);
    role->get("levelPlate")->setVisible(account.level.has_value());
    // The mark appears from level 2 on. The number is set even while the mark is hidden, and never
    // falls below 0.
    role->get("vip")->setVisible(account.vipLevel > 1);
    role->setTextOf("vipLevel", std::max(account.vipLevel, 0));
    // The head widget is named after the account: the guest's key for a guest, otherwise the user
    // name.
    role->get(kRoleHead)->setName(account.isdefault && !isChannelRole ? std::string(Accounts::kGuestKey)
                                                                      : account.userName);
    // The account is copied, since the handler outlives the loop that made the role. A channel's
    // role changes no account when clicked: it only closes the panel.
    role->get(kRoleHead)->onClick([this, account, isChannelRole] {
        if (!isChannelRole) m_login.service.chooseAccount(account);
        m_onChosen();
    });
    return role;
}

void AccountsTab::describe(gui::Widget& row, const GameServer& server) {
    // The road in use decides what a status means, so the same number can read differently on
    // another road.
    const StatusLabel status = m_login.road->statusLabel(server.status);
    row.setTextOf("serverName", server.name);
    row.setTextOf("status", status.text);
    row.get<gui::Label>("status")->setColor(status.color);
}

void AccountsTab::showGrid(std::string title, const std::vector<engine::Ref<gui::Widget>>& cells, int columns,
                           float rowHeight) {
    m_view.setTextOf(kTitle, std::move(title));
    fillGrid(*m_view.get<gui::ScrollView>(kRightSide), cells, columns, rowHeight);
}

} // namespace login
