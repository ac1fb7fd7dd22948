/*
 * Logs in through the store's services: a store token gets the server list, and login() then sends
 * the account request, starts an asset update or connects directly. The address of an update comes
 * with the server list and is kept in m_updateUrl until the player enters. After an accepted
 * account reply the connection is made, connetOK() sends the member login and loginGame() loads
 * the player. connetClose() leaves its mark in m_isrelogin so that loginGame() can return a
 * reconnecting player to the stage.
 */
#include "features/login/road/StoreRoad.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/Campaign.h"
#include "features/login/Login.h"
#include "features/login/scene/LoginScene.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "tables/SystemConfig.h"

namespace login {
namespace {

using Look = core::MyLoadingBar::Look;
using UpdateState = platform::AssetUpdater::State;

constexpr int kWrongAccount = 7;

} // namespace

void StoreRoad::begin() {
    m_login.startStoreLogin([this](const std::string& token) {
        m_login.service.endpoint.store.uid = token;
        getServerList();
    });
}

void StoreRoad::getServerList() {
    m_login.service.ask(m_login.service.endpoint.storeServerList(), Look::Plain, [this](const auto& body) {
        const ServerListReply reply = readStoreServerList(body.value_or(""));
        // The text depends on how it failed: a body that arrived but was not accepted gets the
        // unstable network text, no body at all the failed request text.
        if (!acceptServerList(reply, body ? kUnstableNetworkText : kRequestFailedText, [this] { getServerList(); }))
            return;
        m_updateUrl = reply.updateUrl;
        m_login.service.endpoint.takeStoreAccountName(reply.uid);
        m_login.service.accounts.current.userName = reply.uid;
        // The controls are enabled only after an accepted list, so the player cannot enter before
        // m_updateUrl is known. The scene may have gone by then.
        if (m_login.scene) m_login.scene->enableControls();
    });
}

void StoreRoad::login() {
    if (isServerOnThisMachine()) {
        // No account request is made for a server on this machine, so a token from an earlier
        // login is dropped before connecting.
        m_token.clear();
        return connect();
    }
    // An update address stops the login only in the login scene, where its progress can be shown.
    // Elsewhere the login goes on without the update.
    if (!m_updateUrl.empty() && m_login.isInLoginScene()) return updateAssetsManager();
    m_login.service.ask(m_login.service.endpoint.storeLogin(), Look::Plain,
                        [this](const auto& body) { loginCallBack(body); });
    rememberLogin();
}

void StoreRoad::loginCallBack(const std::optional<std::string>& body) {
    const Fields reply = readObject(body.value_or("")).value_or(Fields());
    const auto status = reply.number("status");
    if (status == kWrongAccount) return m_context.alerts.newByMsg(kWrongPasswordText);
    // Both 0 and 1 are accepted. A status of 7 has been answered above, and any other, such as 2,
    // offers a new login.
    if (status != 0 && status != 1) return offerReLogin(m_context.texts.getbyKey(kUnstableNetworkText));
    m_token = reply.text("token");
    // Away from the login scene there is no enter button with which to try again.
    m_login.isInLoginScene() ? connect() : keepConnecting();
}

void StoreRoad::updateAssetsManager() {
    const auto& settings = m_context.tables.systemConfig();
    // The panel and the listener are in place before the update starts, so that its first report
    // finds both.
    m_login.scene->showUpdate(0, "");
    m_context.platform.updater.registerAssetsManagerScriptEvent(
        [this](auto state, int value) { showUpdate(state, value); });
    m_context.platform.updater.updateAssets(
        Query(m_updateUrl).add("game", settings.gameName).add("v", settings.verson).address());
}

void StoreRoad::showUpdate(UpdateState state, int value) {
    const auto scene = m_login.scene;
    // The update can outlive the scene; its reports are then dropped, the final ones included.
    if (!scene) return;
    // Keeps the bar within its range: a value of 130 is shown as 100, and -5 as 0.
    const int percent = std::clamp(value, 0, 100);
    switch (state) {
        case UpdateState::Progress: return scene->showUpdate(percent, base::fillText("正在下载。。。%d%%", percent));
        case UpdateState::Downloaded: return scene->showUpdate(100, "正在安装");
        case UpdateState::Installed:
            return m_context.alerts.insist("更新完成,请重启客户端", [this] { m_context.engine.quit(); });
        // Hiding the panel brings the enter button back, so the player can try again.
        case UpdateState::Failed: m_context.alerts.newByMsg(kRequestFailedText); return scene->hideUpdate();
    }
}

void StoreRoad::connetOK() {
    const Credentials& account = m_login.service.accounts.current;
    // The name is sent only for an account with a password; otherwise the member login gets an
    // empty text.
    sendMemberLogin(account.passWord.empty() ? "" : account.userName);
}

void StoreRoad::connetClose() {
    // A close by the client is used up here without a message, so the next login is no reconnect.
    // OfficialRoad keeps the mark instead.
    if (m_isrelogin == Relogin::ClosedByClient) {
        m_isrelogin = Relogin::None;
        return;
    }
    m_isrelogin = Relogin::Dropped;
    m_context.clock.stopBeat();
    offerReLogin(m_context.texts.getbyKey(kUnstableNetworkText));
}

void StoreRoad::loginGame(const proto::member::STCmemberLogin& reply) {
    if (reply.isnewmember()) return m_login.newcomer.begin();
    m_login.player.refreshPlayerData(reply.member());
    const bool isReconnect = std::exchange(m_isrelogin, Relogin::None) != Relogin::None;
    // The battle flag is read, and so cleared, only on a reconnect; a first login leaves it as it
    // was.
    if (isReconnect && std::exchange(m_context.session.isfightScene, false)) {
        m_context.navigator.go(core::route::CurrentStage{});
    }
}

// The numbers mean something else than in OfficialRoad: 1 is red here but green there.
StatusLabel StoreRoad::statusLabel(int status) const {
    const auto& texts = m_context.texts;
    switch (status) {
        case 1: return {texts.getbyKey(10000091), {255, 0, 0}};
        case 2: return {texts.getbyKey(10000101), {255, 241, 0}};
        case 3: return {texts.getbyKey(1000009), {0, 255, 0}};
        default: return {texts.getbyKey(1000010), {209, 192, 165}};
    }
}

} // namespace login
