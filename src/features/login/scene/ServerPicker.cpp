/*
 * Fills the popup's list with a row for each server of the login service, and puts a second row
 * for the current server into a panel of its own. A tap on a row's button hands the server's id to
 * the service and closes the popup.
 */
#include "features/login/scene/ServerPicker.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/login/Login.h"
#include "gui/Gui.h"

namespace login {
namespace {

constexpr gui::Tag kClose{2809};
constexpr gui::Tag kList{2821};
constexpr gui::Tag kLastServer{2806};
constexpr gui::Tag kRowButton{2811};
constexpr gui::Tag kRowName{2812};
constexpr gui::Tag kRowStatus{2813};
constexpr gui::Tag kRowArrow{2814};

} // namespace

ServerPicker::ServerPicker(engine::Engine& engine, Login& login)
    : Popup(engine, "newSource/newServerList.json"), m_login(login) {
    get(kClose)->onTap([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    const auto& current = login.service.accounts.server;
    for (const GameServer& server : login.service.serverList) {
        get<gui::ListView>(kList)->addItem(makeRow(server));
        if (!current || current->id != server.id) continue;
        const auto copy = makeRow(server);
        // This copy stands for the choice already made, so it goes without the arrow. With no
        // current server the loop skips this part and the panel gets no row.
        copy->get(kRowArrow)->setVisible(false);
        get(kLastServer)->addChild(copy);
    }
}

engine::Ref<gui::Widget> ServerPicker::makeRow(const GameServer& server) {
    const auto row = gui::load(engine(), "newSource/serverItem.json");
    // Unlike the login scene, this list has no word for status 0.
    row->setTextOf(kRowStatus, m_login.road->statusLabel(server.status == 0 ? -1 : server.status).text);
    row->setTextOf(kRowName, server.name);
    // The id is captured by value, so the handler does not lean on the list entry. Removal comes
    // last because the handler still reads m_login through this popup.
    row->get(kRowButton)->onTap([this, id = server.id] {
        m_login.service.chooseServer(id);
        removeFromParent();
    });
    return row;
}

} // namespace login
