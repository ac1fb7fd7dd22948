/*
 * Turns the channel SDK's callbacks and the arrival of a server list into the moments at which the
 * SDK's login window opens. The init and login states lie in the shared channel, while the flags
 * here carry a pending logout from one step to the next. A successful login leads to the login
 * scene and a request for the last login data.
 */
#include "features/login/channel/ChannelLogin.h"

#include "core/Context.h"
#include "features/login/Login.h"
#include "platform/CSdkManager.h"
#include "player/Player.h"

namespace login {
namespace {

constexpr double kWaitAfterChangeOfUser = 2;

} // namespace

void ChannelLogin::setUp() {
    core::Channel& channel = m_context.channel;
    if (!channel.hasSdk()) return;
    channel.sdk->registerInitCall([this](bool success) { onInit(success); });
    channel.sdk->registerLoginCall([this](bool success) { onLogin(success); });
    channel.sdk->registerLogoutCall([this] { onLogout(); });
    channel.sdk->registerChangeUserCall([this] { changeUserCall(); });
    if (!channel.isSDKinitOK) channel.sdk->sdk_init();
    // Modes from 3 up count as initialised without waiting for the callback, so afterServerList
    // can go on at the first list.
    if (mode() >= kDownjoy) channel.isSDKinitOK = true;
}

void ChannelLogin::afterServerList() {
    core::Channel& channel = m_context.channel;
    if (!channel.hasSdk()) return;
    // With no account logged in, modes 2 and from 4 up open the window here; kUc opens it from
    // onInit instead.
    if (channel.isSDKinitOK && !channel.isSDKLogin) {
        if (mode() == kHuawei) openLoginOncePerRun();
        if (mode() >= kOppo) showSDKLogin();
    } else if (std::exchange(m_isNeedLogoutSDK, false)) {
        // Set before the logout call, so that onLogout finds it whenever the callback comes. For
        // kUc that is the one place that reopens the window.
        m_isNeedOpenSDKLogin = true;
        channel.sdk->sdk_logout();
        if (mode() != kUc) showSDKLogin();
    }
}

void ChannelLogin::showSDKLogin() {
    m_context.channel.sdk->sdk_login();
}

void ChannelLogin::submitRole(bool atLogin) {
    const player::Member& member = m_login.player.member;
    const auto& server = m_login.service.accounts.server;
    if (!m_context.channel.hasSdk() || member.name.empty()) return;
    m_context.channel.sdk->sdk_submitExtendData(member.name, member.grade, server ? server->name : "", atLogin);
}

int ChannelLogin::mode() const {
    return m_context.channel.sdkMode();
}

void ChannelLogin::onInit(bool success) {
    if (!success) return;
    m_context.channel.isSDKinitOK = true;
    if (m_context.channel.isSDKLogin) return;
    if (mode() == kHuawei) openLoginOncePerRun();
    if (mode() == kUc) showSDKLogin();
}

void ChannelLogin::onLogin(bool success) {
    if (!success) return;
    m_context.channel.isSDKLogin = true;
    if (!m_login.isInLoginScene()) m_login.backToLoginScene();
    m_login.service.getLastLoginData();
}

void ChannelLogin::onLogout() {
    m_context.channel.isSDKLogin = false;
    if (std::exchange(m_isNeedOpenSDKLogin, false)) showSDKLogin();
    if (!m_login.isInLoginScene()) changeUserCall();
}

void ChannelLogin::changeUserCall() {
    // Modes 2 to 4 pass: kHuawei, kDownjoy and kOppo.
    if (mode() < kHuawei || mode() > kOppo) return;
    if (mode() == kHuawei) m_context.channel.isSDKLogin = false;
    m_waitSDK = m_context.engine.scheduler().after(kWaitAfterChangeOfUser, [this] { showChangeUSerMessageBox(); });
}

void ChannelLogin::showChangeUSerMessageBox() {
    // The player may have gone back to the login scene during the two seconds of waiting.
    if (m_login.isInLoginScene()) return;
    m_context.alerts.insist("账户已更变,请重新进入游戏", [this] {
        m_login.backToLoginScene();
        // Cleared after the return, so that the next server list does not log out the account just
        // changed to.
        m_isNeedLogoutSDK = false;
    });
}

void ChannelLogin::openLoginOncePerRun() {
    // Both onInit and afterServerList come here; whichever is first opens the window, the other
    // finds the flag set.
    if (!std::exchange(m_isCallSDKInit, true)) showSDKLogin();
}

} // namespace login
