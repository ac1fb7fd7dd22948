/*
 * Takes a login from the server list into the game. begin() fetches the list, and login() then
 * chooses between the channel's login view, an account request and going straight to the member
 * login. An accepted account reply leaves its uuid and token behind before the connection is made,
 * and connetOK() sends that uuid on. connetClose() marks a lost connection in m_isrelogin, which
 * loginGame() reads and clears to tell a reconnect from a first login.
 */
#include "features/login/road/OfficialRoad.h"

#include "core/Context.h"
#include "core/routes/City.h"
#include "engine/Input.h"
#include "features/login/Login.h"
#include "features/login/scene/LoginScene.h"
#include "platform/CSdkManager.h"
#include "platform/DeviceServices.h"
#include "platform/StoreInterface.h"
#include "player/Player.h"
#include "protocol/member.pb.h"

namespace login {
namespace {

using Look = core::MyLoadingBar::Look;

// Counts repeats, not requests: with the first one, up to four logins go out before the player is
// asked.
constexpr int kMostResends = 3;
constexpr int kConnectionLostText = 1000008;

enum LoginState { kAccepted = 0, kWrongPassword = 1, kSentElsewhere = 7 };

} // namespace

void OfficialRoad::begin() {
    // No store token is needed here, so the controls work at once. On the other path they wait for
    // the token.
    if (m_login.service.endpoint.needUseOfficialLogin()) {
        m_login.scene->enableControls();
        return getServerList();
    }
    m_login.startStoreLogin([this](const std::string& token) {
        m_login.service.endpoint.store.uin = token;
        getServerList();
        // The store may answer after the login scene has gone, so the pointer is tested here.
        if (m_login.scene) m_login.scene->enableControls();
    });
}

void OfficialRoad::getServerList() {
    m_login.service.ask(m_login.service.endpoint.serverList(), Look::Plain, [this](const auto& body) {
        // A failed request is read as an empty text, so it takes the same way out as a list that
        // is not accepted. The last argument asks for the list again.
        if (!acceptServerList(readServerList(body.value_or("")), kRequestFailedText, [this] { getServerList(); })) {
            return;
        }
        if (!m_login.service.endpoint.needUseOfficialLogin()) deriveStoreAccount();
        m_login.channel.afterServerList();
    });
}

// Puts the device's id in place of an account name, both in the current account and in the
// endpoint. It runs only once the list has been accepted.
void OfficialRoad::deriveStoreAccount() {
    const std::string device = m_context.platform.device.getUDID();
    m_login.service.accounts.current.userName = device;
    m_login.service.endpoint.takeStoreAccountName(device);
}

void OfficialRoad::login() {
    m_context.spinner.showLoadingBar(Look::LoggingIn);
    const core::Channel& channel = m_context.channel;
    const bool isConnected = m_context.socket.isConnet();
    // With a live connection and no channel SDK the account request is skipped: the member login
    // goes out with the uuid already held.
    if (isConnected && !channel.hasSdk()) return connetOK();

    const bool lacksChannelAccount = channel.hasSdk() && !channel.isSDKLogin;
    // A player not yet signed in to the channel gets its login view, with one exception: while
    // unconnected, a server on this machine is logged in to without it.
    if (lacksChannelAccount && (isConnected || !isServerOnThisMachine())) return showSDKLogin();
    loginToServer();
}

void OfficialRoad::showSDKLogin() {
    // The channel's login view is drawn in the scene, and the spinner would keep it from being touched.
    m_context.spinner.hideLoadingBar();
    m_login.channel.showSDKLogin();
}

void OfficialRoad::reLogin() {
    m_context.engine.input().blockTouches(LoginScene::kPauseAfterEntering);
    LoginRoad::reLogin();
}

void OfficialRoad::loginToServer() {
    const core::Channel& channel = m_context.channel;
    // On this channel an empty session id leads back to the login view, even if isSDKLogin is set.
    if (channel.sdkMode() == ChannelLogin::kUc && channel.sdk->getsid().empty()) return showSDKLogin();
    // Without a chosen server no login is sent; the list is fetched instead.
    if (!m_login.service.accounts.server) return getServerList();
    m_login.service.ask(m_login.service.endpoint.login(), Look::LoggingIn,
                        [this](const auto& body) { loginCallBack(body); });
    rememberLogin();
}

void OfficialRoad::loginCallBack(const std::optional<std::string>& body) {
    Accounts& accounts = m_login.service.accounts;
    // The SDK is told the server as soon as a body arrives, before it is parsed, so this also
    // happens for a refused login. A server without an id is reported as 0.
    if (body && accounts.server && m_context.channel.hasSdk()) {
        m_context.channel.sdk->setServerName(accounts.server->name);
        m_context.channel.sdk->setServerID(accounts.server->id.value_or(0));
    }
    const auto reply = readObject(body.value_or(""));
    // Only a body that cannot be parsed is re-sent. With m_loginNum at 0, 1 or 2 another request
    // goes out; at 3 the player is offered a new login. A request without a body is not repeated,
    // and the count is not set back after a success.
    if (body && !reply && m_loginNum < kMostResends) {
        ++m_loginNum;
        return loginToServer();
    }
    if (!reply) return offerReLogin(m_context.texts.getbyKey(kRequestFailedText));
    if (reply->number("loginState") != kAccepted) return showRefusal(*reply);

    accounts.current.takeUuid(*reply);
    m_token = reply->text("token");
    m_context.spinner.showLoadingBar();
    keepConnecting();
}

// The order of the tests matters: a wrong password gets a fixed text whatever the reply says, and
// a reply without a message gets the general network text. Only state 7 with a message leads to
// the address in the reply.
void OfficialRoad::showRefusal(const Fields& reply) {
    const auto state = reply.number("loginState");
    if (state == kWrongPassword) return m_context.alerts.newByMsg(kWrongPasswordText);
    if (!reply.has("msg")) return offerReLogin(m_context.texts.getbyKey(kUnstableNetworkText));
    if (state != kSentElsewhere) return offerReLogin(reply.text("msg"));
    // The address is copied into the handler because the reply belongs to loginCallBack() and is
    // gone when the player answers.
    m_context.alerts.show(reply.text("msg"),
                          [this, url = reply.text("url")] { m_context.platform.device.openUrl(url); });
}

void OfficialRoad::connetOK() {
    sendMemberLogin(m_login.service.accounts.current.uuid);
}

void OfficialRoad::connetClose() {
    // The mark is left standing after the client's own close, so the next loginGame() counts as a
    // reconnect.
    if (m_isrelogin == Relogin::ClosedByClient) return;
    m_isrelogin = Relogin::Dropped;
    // During the guide a lost connection leads back to the login scene, and no new login is
    // offered.
    if (m_context.guide.running()) {
        return m_context.alerts.insist(m_context.texts.getbyKey(kUnstableNetworkText),
                                       [this] { m_login.backToLoginScene(); });
    }
    m_context.session.connectionLost();
    offerReLogin(m_context.texts.getbyKey(kConnectionLostText), "重新连接");
}

void OfficialRoad::loginGame(const proto::member::STCmemberLogin& reply) {
    player::Player& player = m_login.player;
    // Reads and clears the mark in one step. Anything but None counts as a reconnect, including a
    // close by the client.
    const Relogin mark = std::exchange(m_isrelogin, Relogin::None);
    const bool isReconnect = mark != Relogin::None;
    if (reply.has_isfirstlogin()) player.isFirstLoginToday = reply.isfirstlogin();
    if (reply.isnewmember()) {
        if (isReconnect) m_context.session.releaseAll();
        m_context.clock.starBeat();
        return m_login.newcomer.preloadAndBegin();
    }

    m_login.channel.submitRole(true);
    // A connection that dropped before the account was ever read has no screens to keep.
    if (!isReconnect || !m_context.ticker.running()) return player.refreshPlayerData(reply.member());
    // Only a reconnect with the ticker running gets this far; the other known members have left
    // through refreshPlayerData().
    player.updatePlayerData(reply.member());
    // The flag is cleared as it is read, so the move to the city happens once for a battle.
    if (std::exchange(m_context.session.isfightScene, false)) {
        // The battle is left for a new city, and the login still counts as a reconnect: a failed account login
        // after it offers to log in again.
        m_isrelogin = mark;
        m_context.navigator.go(core::route::City{.throughLoadingScene = true});
    }
}

StatusLabel OfficialRoad::statusLabel(int status) const {
    switch (status) {
        case 0:
        case 1: return {"新服", {73, 252, 94}};
        case 2: return {"正常", {255, 248, 165}};
        case 3: return {"维护", {193, 179, 173}};
        default: return {"未知状态", {255, 0, 0}};
    }
}

} // namespace login
