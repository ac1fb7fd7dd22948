/*
 * Builds the parts of the login, connects them to navigation and to the player's signals, and
 * leads back to the login scene when asked. Each way to that scene ends in showLoginScene, which
 * prepares the channel and the stored accounts before the scene is made. Changes to the player's
 * role flow the other way, into the current record of the account list, which is then written out.
 */
#include "features/login/Login.h"

#include "core/Context.h"
#include "core/routes/Login.h"
#include "features/login/channel/LocalSdk.h"
#include "features/login/channel/LocalStore.h"
#include "features/login/road/OfficialRoad.h"
#include "features/login/road/StoreRoad.h"
#include "features/login/scene/LoginScene.h"
#include "platform/Analytics.h"
#include "player/Player.h"

namespace login {
namespace {

/// "确定要删除账号", followed by the account's name and "?".
constexpr int kForgetQuestion = 6003021;

// The choice is made once, as road is const. The Login passed in is still being built: the members
// declared before road are ready, those after it are not.
std::unique_ptr<LoginRoad> makeRoad(core::Context& context, Login& login) {
    if (context.channel.isStoreBuild()) return std::make_unique<StoreRoad>(context, login);
    return std::make_unique<OfficialRoad>(context, login);
}

} // namespace

Login::Login(core::Context& context, player::Player& player, Newcomer::OpeningBattle playOpeningBattle)
    : context(context),
      player(player),
      service(context),
      notice(context, service),
      channel(context, *this),
      newcomer(*this, std::move(playOpeningBattle)),
      settings(*this),
      road(makeRoad(context, *this)) {
    // Set only after all members are built, so the constructors of road and the others cannot
    // count on the sdk and store assigned here.
    context.channel.sdk = std::make_unique<LocalSdk>(context);
    context.channel.store = std::make_unique<LocalStore>(context);
    context.navigator.on<core::route::Login>([this] { showLoginScene(); });
    context.navigator.on<core::route::ReturnToLogin>([this](const core::route::ReturnToLogin& route) {
        backToLoginScene();
        // Sent after the old session is released and the login scene has been replaced, so
        // listeners do not run in the middle of the return.
        if (route.rebuildsTables) tablesRebuilt();
    });
    m_subscriptions.push_back(player.memberCopied.connect(
        [this](bool atLogin) { storeRoleSummary(atLogin ? Summary::Whole : Summary::PictureAndName); }));
    m_subscriptions.push_back(player.portraitChanged.connect([this] { storeRoleSummary(Summary::PictureAndName); }));
    m_subscriptions.push_back(player.loginQueue.finishedBeforeCity.connect([this] { reportLogin(); }));
}

bool Login::isInLoginScene() const {
    return scene.isRunning();
}

// The new scene comes last, once the session is released and the socket closed, so that it does
// not start on top of the old login.
void Login::backToLoginScene() {
    context.session.releaseAll();
    context.socket.close();
    channel.noteReturnToLogin();
    if (context.analytics.useAnalytics) context.platform.analytics.playerLogout();
    showLoginScene();
}

void Login::startStoreLogin(std::function<void(const std::string&)> onToken) {
    platform::StoreInterface& store = *context.channel.store;
    store.initKYSDK();
    // The handler is in place before the view opens, so a token that comes at once is not missed.
    store.registerLoginHandler(std::move(onToken));
    store.showUesrViewWithOption(false);
}

void Login::redeemGiftCode(const std::string& code, AccountService::Spinner spinner) {
    service.redeemGiftCode(code, spinner, [this] { road->reLogin(); });
}

// Each larger part includes the smaller: Name writes the role's name alone, PictureAndName adds
// the portrait, and Whole adds level, VIP level and, if a server is chosen, its name. Without a
// current record nothing is renewed, but the list is still written.
void Login::storeRoleSummary(Summary part) {
    Accounts& accounts = service.accounts;
    if (StoredAccount* record = accounts.currentRecord()) {
        record->roleName = player.member.name;
        if (part != Summary::Name) record->pic = player.member.headPortrait;
        if (part == Summary::Whole) {
            record->level = player.member.grade;
            record->vipLevel = player.member.vipGrad;
            if (accounts.server) record->serverName = accounts.server->name;
        }
    }
    accounts.writeUserData();
}

void Login::showLoginScene() {
    channel.setUp();
    service.accounts.getCache();
    scene = context.engine.make<LoginScene>(*this);
    context.scenes.replaceScene(scene);
}

void Login::reportLogin() const {
    if (!context.analytics.useAnalytics || !service.accounts.server) return;
    // The account is reported per server: uuid "42" on a server named "S1" gives "42_S1".
    context.platform.analytics.playerLogin(service.accounts.current.uuid + '_' + service.accounts.server->name);
}

// An unknown key asks nothing. The callback holds a copy of the key, not the iterator, which could
// go stale if the list changes while the question is open.
void Login::askToForgetAccount(const std::string& key) {
    const auto found = service.accounts.userData.find(key);
    if (found == service.accounts.userData.end()) return;
    const std::string question = context.texts.getbyKey(kForgetQuestion) + found->second.userName + "?";
    context.alerts.showOkTipsView(
        question, {}, [this, key] { service.accounts.forget(key); }, "newSource/newShowItem.json");
}

} // namespace login
