#include "core/AssestScene.h"

#include <algorithm>

#include "base/Text.h"
#include "core/Context.h"
#include "core/routes/Login.h"
#include "gui/Bar.h"
#include "platform/DeviceServices.h"
#include "platform/Http.h"
#include "tables/SystemConfig.h"

namespace core {
namespace {

using UpdateState = platform::AssetUpdater::State;

constexpr double kResendInterval = 5;

// The channel parameter for a build without an SDK. macOS shares the word of iOS.
std::string platformWord(platform::OperatingSystem system) {
    using enum platform::OperatingSystem;
    switch (system) {
        case Android: return "android";
        case Ios:
        case MacOs: return "ios";
        case Windows: return "win";
        default: return "other";
    }
}

std::string trimmed(const std::string& text) {
    constexpr auto kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // A text of blanks alone has to be caught here, since substr() throws for a start at npos.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

AssestScene::AssestScene(engine::Engine& engine, Context& context)
    : Scene(engine), m_context(context), m_root(add<gui::Root>("newSource/VersionCheck.json")) {
    m_root->setTextOf("status", "正在验证客户端");
    if (context.channel.hasSdk()) {
        // Both callbacks capture the context and not the scene, so they do not depend on the scene
        // still existing; the context has to outlive them.
        context.channel.sdk->registerInitCall([&context](bool) { context.channel.isSDKinitOK = true; });
        context.channel.sdk->registerLoginCall([&context](bool) { context.channel.isSDKLogin = true; });
    }
    // The timer comes first, because a reply is dropped while m_resend is not connected.
    keepChecking();
    sendCheck();
}

void AssestScene::keepChecking() {
    m_resend = engine().scheduler().every(kResendInterval, [this] { sendCheck(); });
}

void AssestScene::sendCheck() {
    const std::string address = checkAddress();
    m_context.log.info("AssestScene:getServerList ==> {}", address);
    m_context.platform.http.get(address, [self = engine::Ref(this)](bool success, const std::string& body) {
        if (self) self->serverVerCallBack(success, body);
    });
}

std::string AssestScene::checkAddress() const {
    const auto& settings = m_context.tables.systemConfig();
    const std::string channel = m_context.channel.hasSdk() ? m_context.channel.canal()
                                                           : platformWord(m_context.platform.device.operatingSystem());
    // urlbak is joined directly to "check", so it has to bring its own trailing slash.
    return fmt::format("{}check?game={}&v={}&channel={}", settings.server().urlbak, settings.gameName, settings.verson,
                       channel);
}

void AssestScene::serverVerCallBack(bool success, const std::string& body) {
    // Slow replies overlap: once one has been acted on, those of earlier checks mean nothing.
    if (!success || !m_resend.connected()) return;
    // Returns with the timer still running: the checks go on behind the alert, and a later "ok"
    // can still lead to the login scene.
    if (body.find("http://") != body.npos) return offerNewPackage(body);

    // Ends the repetition and, through the test above, makes replies still under way count for
    // nothing. Otherwise a late one could start a second update or scene change.
    m_resend.disconnect();
    if (body == "ok") {
        m_context.navigator.go(route::Login{});
    } else {
        updateAssets();
    }
}

void AssestScene::offerNewPackage(const std::string& body) {
    // The address goes with the latest reply, also while the alert of an earlier one is still open.
    m_downloadUrl = trimmed(body);
    m_context.alerts.show("客户端版本已过期,请下载新版本进行游戏", [self = engine::Ref(this)] {
        if (self) self->m_context.platform.device.openUrl(self->m_downloadUrl);
    });
}

void AssestScene::updateAssets() {
    m_root->get("progress")->setVisible(true);
    m_root->get<gui::Bar>("bar")->setPercent(1);
    // Registered before the update starts, so that its first report already finds a listener.
    m_context.platform.updater.registerAssetsManagerScriptEvent([self = engine::Ref(this)](auto state, int value) {
        if (self) self->showUpdate(state, value);
    });
    m_context.platform.updater.updateAssets(checkAddress());
}

void AssestScene::showUpdate(UpdateState state, int value) {
    // In the Failed state the value is an error code and no percentage, which is why the log
    // message below takes it unclamped.
    const int percent = std::clamp(value, 0, 100);
    switch (state) {
        case UpdateState::Progress: return showProgress(percent, base::fillText("正在更新......%d%%", percent));
        case UpdateState::Downloaded: return showProgress(100, "正在安装");
        case UpdateState::Installed:
            showProgress(100, "安装完成");
            // The update may have replaced the tables, so they are read again before the login
            // scene opens.
            m_context.reloadTables();
            showProgress(100, "正在进入游戏");
            m_context.navigator.go(route::Login{});
            return;
        case UpdateState::Failed:
            m_context.log.warning("the asset update failed with error {}", value);
            m_root->setTextOf("status", "更新失败，即将重试");
            // Connects m_resend again, so replies are accepted once more. The retry is thus a
            // fresh check when the timer fires, and its reply decides anew what happens.
            return keepChecking();
    }
}

void AssestScene::showProgress(int percent, std::string status) {
    m_root->get<gui::Bar>("bar")->setPercent(static_cast<float>(percent));
    m_root->setTextOf("status", std::move(status));
}

} // namespace core
