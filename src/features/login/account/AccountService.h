#pragma once

#include <functional>

#include "base/Signal.h"
#include "core/MyLoadingBar.h"
#include "features/login/account/AccountEndpoint.h"

namespace login {

/// Sends the account endpoint's requests, and acts on those replies that only concern accounts and servers.
class AccountService {
public:
    using Spinner = std::optional<core::MyLoadingBar::Look>;
    /// No body means that the request failed.
    using Answer = std::function<void(const std::optional<std::string>& body)>;

    explicit AccountService(core::Context& context)
        : accounts(context), endpoint(context, accounts), m_context(context) {}

    Accounts accounts;
    AccountEndpoint endpoint;
    std::vector<GameServer> serverList;

    /// The spinner, if any, stands until the answer.
    void ask(const Query& query, Spinner spinner, Answer answer);

    /// Takes a new list, which is not empty, and makes the server used last the current one; failing that, the one
    /// that the statuses recommend.
    void useServerList(std::vector<GameServer> servers);
    /// Nothing happens for a server that is not listed, nor for an entry without an id.
    void chooseServer(std::optional<int> id);
    void chooseAccount(const Credentials& account);

    void registerAccount(Credentials account, const std::string& email);
    void checkAccount(Credentials account);
    void recoverPassword(const std::string& userName);
    /// Asks where the account played last, unless a server has been chosen on this device.
    void getLastLoginData();
    void bindGuest(Credentials account, const std::string& email, const std::string& roleName);
    /// `onOffline` runs from the alert of a failed request.
    void redeemGiftCode(const std::string& code, Spinner spinner, std::function<void()> onOffline);

    /// The current account or server.
    base::Signal<> choiceChanged;
    /// A registration, a check or a binding has succeeded.
    base::Signal<> accountAccepted;

private:
    void askForObject(const Query& query, Spinner spinner, std::function<void(const Fields&)> handler);
    void accept(Credentials account, const Fields& reply);

    core::Context& m_context;
};

/// "网络连接失败，请稍后再试！"
constexpr int kRequestFailedText = 1000002;
/// "当下网络不稳……"
constexpr int kUnstableNetworkText = 1000003;
constexpr int kWrongPasswordText = 1000004;

} // namespace login
