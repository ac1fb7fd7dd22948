/*
 * Holds what the login roads share: the socket's events, the retry timer, the reason for a new
 * login and the token. Derived roads decide what happens on a connection, a close and a login
 * reply, and use the helpers here to connect and to send the member login. m_isrelogin ties these
 * steps together, as it tells a reconnect from a fresh login.
 */
#include "features/login/road/LoginRoad.h"

#include "core/Context.h"
#include "features/login/Login.h"
#include "platform/MySocket.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/SystemConfig.h"

namespace login {

LoginRoad::LoginRoad(core::Context& context, Login& login)
    : m_context(context), m_login(login), m_onOwnClose(context.socket.closedByClient.connect([this] {
          m_isrelogin = Relogin::ClosedByClient;
          // Without the token, the next member login carries no key unless a new account login
          // supplies one.
          m_token.clear();
      })) {
    m_onLogout = context.session.loggedOut.connect([this] { m_connectRetry.disconnect(); });
    context.socket.bindEvent(platform::MySocket::kConnected, [this] { connetOK(); });
    context.socket.bindEvent(platform::MySocket::kClosed, [this] { connetClose(); });
    context.socket.bind<proto::member::STCmemberLogin>(proto::code::MEMBER_LOGIN, [this](const auto& reply) {
        m_context.clock.starBeat();
        loginGame(reply);
    });
}

void LoginRoad::reLogin() {
    if (m_isrelogin != Relogin::None) login();
}

bool LoginRoad::acceptServerList(const ServerListReply& reply, int problemText, std::function<void()> askAgain) {
    // An error text wins even if servers came with it; an empty list without a text shows
    // `problemText`.
    if (reply.exp || reply.servers.empty()) {
        m_context.alerts.insist(reply.exp ? *reply.exp : m_context.texts.getbyKey(problemText), std::move(askAgain));
        return false;
    }
    m_login.service.useServerList(reply.servers);
    m_login.notice.sendHTTP();
    return true;
}

void LoginRoad::offerReLogin(std::string message, std::string buttonTitle) {
    m_context.alerts.insist(
        std::move(message), [this] { reLogin(); }, std::move(buttonTitle));
}

void LoginRoad::rememberLogin() {
    if (m_isrelogin != Relogin::Dropped) m_login.service.accounts.writeLastLoginData();
}

void LoginRoad::connect() {
    const auto& server = m_login.service.accounts.server;
    if (!server) return;
    // Covers a connection that already stands; one that is made later reports through the
    // kConnected event bound in the constructor.
    if (m_context.platform.socket.connect(server->ip, server->port) && m_context.socket.isConnet()) connetOK();
}

void LoginRoad::keepConnecting() {
    constexpr double kConnectInterval = 1;
    // The timer is set before the first attempt, because that attempt may reach connetOK at once.
    // A member login sent from there must find the timer in order to stop it; set afterwards, it
    // would go on firing.
    m_connectRetry = m_context.engine.scheduler().every(kConnectInterval, [this] { connect(); });
    connect();
}

void LoginRoad::sendMemberLogin(const std::string& account) {
    m_connectRetry.disconnect();
    // Dropped is kept on purpose: rememberLogin reads it later to see that this was a reconnect.
    if (m_isrelogin == Relogin::ClosedByClient) m_isrelogin = Relogin::None;

    proto::member::CTSmemberLogin request;
    if (!m_token.empty()) request.set_key(m_token);
    // An empty account is sent as "0".
    request.set_account(account.empty() ? "0" : account);
    request.set_clientversion(m_context.tables.systemConfig().verson);
    request.set_clientos(m_login.service.endpoint.osstr());
    request.set_canal(m_context.channel.canal());
    m_context.socket.send(proto::code::MEMBER_LOGIN, request);
}

bool LoginRoad::isServerOnThisMachine() const {
    const auto& server = m_login.service.accounts.server;
    // Compares the text of the address, so a host name for the same machine does not match. No
    // chosen server gives false.
    return server && server->ip == "127.0.0.1";
}

} // namespace login
