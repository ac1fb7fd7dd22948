#pragma once

#include <memory>

#include "base/Signal.h"
#include "features/login/account/AccountService.h"
#include "features/login/channel/ChannelLogin.h"
#include "features/login/newcomer/Newcomer.h"
#include "features/login/road/LoginRoad.h"
#include "features/login/scene/Notice.h"
#include "features/login/settings/Settings.h"

namespace player {
class Player;
}

namespace login {

class LoginScene;

/// Accounts, the way into the game and back out of it, a new player's first minutes and the player's settings.
/// Its state lasts the run.
class Login {
public:
    Login(core::Context& context, player::Player& player, Newcomer::OpeningBattle playOpeningBattle);

    core::Context& context;
    player::Player& player;
    AccountService service;
    Notice notice;
    ChannelLogin channel;
    Newcomer newcomer;
    Settings settings;
    const std::unique_ptr<LoginRoad> road;
    engine::Ref<LoginScene> scene;

    bool isInLoginScene() const;
    /// Releases the login, hangs up and shows a new login scene.
    void backToLoginScene();
    /// After a return to login from which the game starts afresh from its tables: what the server rewrote of them is
    /// forgotten.
    base::Signal<> tablesRebuilt;
    /// Opens the channel store's login view.
    void startStoreLogin(std::function<void(const std::string& token)> onToken);
    /// Redeems a gift code at the account endpoint. When the request fails on its way, the alert's button logs in
    /// again, which it does only if the game's connection was lost. The activities' page waits without a spinner.
    void redeemGiftCode(const std::string& code, AccountService::Spinner spinner);
    /// What a change renews of the current account's role in the account list: a login all that the list shows, a
    /// reconnect and a new portrait the picture and the name, a new name the name alone.
    enum class Summary { Whole, PictureAndName, Name };
    /// Writes the account list with that part of the role renewed.
    void storeRoleSummary(Summary part);
    /// Asks whether to forget a stored account, by its key in the account list, and forgets it on a yes. No
    /// control of the game asks it: the role list offers no way to forget an account.
    void askToForgetAccount(const std::string& key);

private:
    void showLoginScene();
    void reportLogin() const;

    std::vector<base::Connection> m_subscriptions;
};

} // namespace login
