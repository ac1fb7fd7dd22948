#pragma once

#include "features/login/account/Accounts.h"
#include "features/login/account/Query.h"

namespace tables {
struct SystemConfig;
}

namespace login {

/// What the channel store knows the player by.
struct StoreAccount {
    std::string uid; ///< The account name without its channel suffix.
    std::string uin; ///< The store's session token.
};

/// The requests of the account endpoint, each with its parameters in the order that the endpoint expects.
class AccountEndpoint {
public:
    AccountEndpoint(core::Context& context, const Accounts& accounts) : m_context(context), m_accounts(accounts) {}

    StoreAccount store;

    /// Keeps the name less its channel suffix.
    void takeStoreAccountName(const std::string& name);

    /// Accounts are our own or a channel service's, not the channel store's.
    bool needUseOfficialLogin() const;
    /// The system as the servers name it.
    std::string osstr() const;

    Query registration(const Credentials& account, const std::string& email) const;
    Query lastServers() const;
    Query serverList() const;
    /// Checks an account that was typed in.
    Query accountCheck(const Credentials& account) const;
    /// Logs the current account in, ahead of the game connection.
    Query login() const;
    Query giftCode(const std::string& code) const;
    Query guestBinding(const Credentials& account, const std::string& email) const;
    Query announcements() const;
    Query passwordRecovery(const std::string& userName) const;
    Query storeServerList() const;
    Query storeLogin() const;

private:
    const tables::SystemConfig& settings() const;
    Query command(int number) const;
    Query path(const std::string& path) const;
    Query& addStoreAccount(Query& query) const;
    std::string deviceOrSession() const;
    std::string serverId() const;

    core::Context& m_context;
    const Accounts& m_accounts;
};

} // namespace login
