#pragma once

#include "base/Signal.h"
#include "features/login/account/Replies.h"

namespace core {
struct Context;
class StoredValue;
} // namespace core

namespace login {

/// Who logs in. A guest and a channel account have no password.
struct Credentials {
    std::string userName;
    std::string passWord;
    std::string uuid = "1";   ///< The account's id, once the endpoint has told it.
    bool isUuidNumber = true; ///< The endpoint sent the id as a number, and it is stored as one.

    /// The id of an endpoint's reply, as it came.
    void takeUuid(const Fields& reply) {
        uuid = reply.text("uuid");
        isUuidNumber = reply.isNumber("uuid");
    }
};

/// An account that has been used on this device, and the role last played on it.
struct StoredAccount : Credentials {
    bool isdefault = false; ///< The guest.
    std::string pic;
    std::string roleName;
    std::optional<int> level;
    int vipLevel = 0;
    std::string serverName;
};

/// The accounts that this device remembers, and the account and server to log in with.
/// Passwords go to the protected storage, never into the stored texts.
class Accounts {
public:
    /// The guest is stored under this name, which no account may therefore have.
    static constexpr std::string_view kGuestKey = "default";

    explicit Accounts(core::Context& context) : m_context(context) {}

    std::map<std::string, StoredAccount, std::less<>> userData; ///< By user name, but for the guest.
    Credentials current;
    std::optional<GameServer> server;
    /// The server is the player's own choice, from the store or from the endpoint, and no mere default.
    bool isHaveSaveLastLoginXml = false;

    /// Reads everything anew.
    void getCache();
    void writeUserData() const;
    void writeLastLoginData() const;

    /// Stores an account that the endpoint has accepted, and makes it the current one.
    void adopt(const Credentials& account);
    /// The same for the account that the guest has been bound to; the guest starts afresh.
    void adoptForGuest(const Credentials& account, const std::string& roleName);
    /// Null when the current account is not among the stored ones.
    StoredAccount* currentRecord();
    /// Forgets a stored account, by its key in `userData`, and its password with it.
    void forget(const std::string& key);

    /// An account has been forgotten.
    base::Signal<> forgotten;

private:
    StoredAccount newGuest() const;
    void readUserData();
    void readLastLoginData();
    Credentials readCredentials(const core::StoredValue& record, const std::string& key) const;
    core::StoredValue storeCredentials(const Credentials& account, const std::string& key) const;

    core::Context& m_context;
};

} // namespace login
