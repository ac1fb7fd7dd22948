/*
 * Shows the login screen and passes the player's taps to the road. Once entered, it waits briefly,
 * fades the controls in and starts the road, which calls enableControls() when the player may act.
 * The labels follow the service's choiceChanged signal, so they are redrawn whenever the account
 * or server changes. During an asset update a progress panel takes the place of the enter button
 * and the server area.
 */
#include "features/login/scene/LoginScene.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "features/login/Login.h"
#include "features/login/scene/AccountPanel.h"
#include "features/login/scene/LoginSceneTags.h"
#include "features/login/scene/ServerPicker.h"
#include "features/login/settings/SoundSwitches.h"
#include "gui/Gui.h"
#include "tables/MusicConfig.h"
#include "tables/SystemConfig.h"

namespace login {
namespace {

using namespace tag::scene;

namespace act = engine::act;

constexpr float kPauseBeforeControls = 0.2f;
constexpr float kFadeTime = 0.3f;

// Two endless actions run side by side, so the turning does not wait for the fading. The left
// star, with 3, 0.3 and 30, blinks every 3.6 seconds and turns once in 12; a negative speed turns
// the other way.
void twinkle(engine::Node& star, float pause, float fade, float degreesASecond) {
    star.run(act::forever(act::sequence(act::delay(pause), act::fadeIn(fade), act::fadeOut(fade))));
    star.run(act::forever(act::rotateBy(1, degreesASecond)));
}

} // namespace

// The layout is chosen by m_isOfficial, which must therefore stay declared before m_root: members
// are initialised in the order of their declaration.
LoginScene::LoginScene(engine::Engine& engine, Login& login)
    : Scene(engine),
      m_login(login),
      m_isOfficial(login.service.endpoint.needUseOfficialLogin()),
      m_root(add<gui::Root>(m_isOfficial ? "newSource/newLoginView_ios.json" : "newSource/newLoginView_android.json")) {
    initEffect();
    prepareControls();
    if (!login.context.channel.isStoreBuild()) m_root->onBackKey([this] { askToQuit(); });
    // The back key stays off until the request for the announcements has been answered, whether or
    // not it succeeded.
    m_root->setBackKeyEnabled(false);
}

void LoginScene::entered() {
    Scene::entered();
    core::Context& context = m_login.context;
    context.sound.playBgMusic(context.tables.musicEffecConfig().loginMusic);
    applyStoredSoundSwitches(context);
    // Connected before the road starts, so that a choice made while the server list is being
    // handled reaches the labels.
    keep(m_login.service.choiceChanged.connect([this] { showCurLogin(); }));
    keep(m_login.notice.answered.connect([this] { enableBackKey(); }));
    run(act::after(kPauseBeforeControls, [this] { showUIMove(); }));
}

void LoginScene::initEffect() {
    const bool isStoreBuild = m_login.context.channel.isStoreBuild();
    if (isStoreBuild) m_root->get("halo")->setOpacity(180);
    m_root->get("halo")->run(act::forever(act::rotateBy(1, 10)));
    // One cycle lasts four seconds, two down to nothing and two back up.
    m_root->get("light")->run(act::forever(act::sequence(act::fadeTo(2, 0), act::fadeTo(2, isStoreBuild ? 255 : 230))));
    twinkle(*m_root->get("leftStar"), 3, 0.3f, 30);
    twinkle(*m_root->get("rightStar"), 2, 0.25f, -30);
}

void LoginScene::prepareControls() {
    const auto& settings = m_login.context.tables.systemConfig();
    if (const auto logo = settings.logo()) m_root->setImageOf(kLogo, *logo);
    m_root->setTextOf(kVersion, settings.verson);
    // The channel keeps the account itself, so its SDK hides the account area and the register
    // button, and the enter button moves to x = 0.
    if (!m_login.context.channel.hasSdk()) return;
    m_root->get(kAccountArea)->setVisible(false);
    m_root->get(kRegister)->setVisible(false);
    m_root->get(kEnter)->setX(0);
}

void LoginScene::showUIMove() {
    m_root->get("controls")->run(act::fadeIn(kFadeTime));
    if (m_login.context.channel.isStoreBuild()) m_root->get(kLogo)->run(act::fadeIn(kFadeTime));
    // The road starts only now because it may call enableControls() at once, as OfficialRoad does
    // for an official login.
    m_login.road->begin();
}

// Attaches the handlers; until a road calls this, a tap on these controls starts nothing. Which
// controls are used depends on the layout and on the build.
void LoginScene::enableControls() {
    const auto openServerPicker = [this] { m_root->add<ServerPicker>(m_login); };
    // The user centre belongs to the layout used without the official login, and opens the store's
    // own view.
    if (!m_isOfficial) m_root->get(kUserCentre)->onTap([this] { m_login.context.channel.store->showSetUpView(); });
    if (m_login.context.channel.isStoreBuild()) {
        // The store's own scene answers its controls without a click and without a pause.
        m_root->get(kEnter)->onTap([this] { m_login.road->login(); });
        m_root->get(kStoreServerName)->onTap(openServerPicker);
        return;
    }
    m_root->get(kEnter)->onClick([this] {
        // Keeps a quick second touch from starting another login within half a second.
        engine().input().blockTouches(kPauseAfterEntering);
        m_login.road->login();
    });
    if (m_isOfficial) {
        const auto opens = [this](gui::Tag tag, AccountPanel::Page tab) {
            m_root->get(tag)->onClick([this, tab] { m_root->add<AccountPanel>(m_login, tab); });
        };
        // The account and the server area open the same tab, because both are chosen there.
        opens(kAccountArea, AccountPanel::Page::Accounts);
        opens(kServerArea, AccountPanel::Page::Accounts);
        opens(kRegister, AccountPanel::Page::Register);
    } else {
        m_root->get(kStoreServerName)->onClick(openServerPicker);
    }
}

void LoginScene::showCurLogin() {
    const Accounts& accounts = m_login.service.accounts;
    if (m_isOfficial) m_root->setTextOf(kAccountName, accounts.current.userName);
    // The account name can be known before a server is chosen; the server's labels then keep what
    // they show.
    if (!accounts.server) return;
    if (m_isOfficial) {
        m_root->setTextOf(kServerName, "【" + accounts.server->name + "】");
    } else {
        m_root->setTextOf(kStoreServerName, accounts.server->name);
    }
    const StatusLabel status = m_login.road->statusLabel(accounts.server->status);
    m_root->setTextOf(kServerStatus, '(' + status.text + ')');
    m_root->get<gui::Label>(kServerStatus)->setColor(status.color);
}

void LoginScene::askToQuit() {
    core::Context& context = m_login.context;
    // This channel's SDK handles quitting itself, so the game's own question is not asked.
    if (context.channel.sdkMode() == ChannelLogin::kUc) return context.channel.sdk->sdk_exitSdk();
    core::askToQuit(context, *m_root);
}

// Can be called for each report of progress: showing the panel again changes nothing but the bar
// and the text.
void LoginScene::showUpdate(int percent, std::string text) {
    showUpdatePanel(true);
    m_root->get<gui::Bar>(kUpdateBar)->setPercent(static_cast<float>(percent));
    m_root->setTextOf(kUpdateText, std::move(text));
}

void LoginScene::hideUpdate() {
    showUpdatePanel(false);
}

void LoginScene::showUpdatePanel(bool shown) {
    m_root->get(kUpdatePanel)->setVisible(shown);
    // The user centre stays at hand while the update runs.
    for (const gui::Tag tag : {kEnter, kServerArea}) m_root->get(tag)->setVisible(!shown);
}

} // namespace login
