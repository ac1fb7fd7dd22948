/*
 * Builds the requests to the account server as queries; nothing is sent from here. Most go to the
 * server's base address with a command number, the rest to a path of their own, and the private
 * helpers at the end supply the shared parts. Who the player is comes from one of three sources:
 * the channel store's account, the channel's SDK or the credentials of the current account. The
 * store's uid and uin must therefore be filled in before a query for a store account is built.
 */
#include "features/login/account/AccountEndpoint.h"

#include "base/Digest.h"
#include "core/Context.h"
#include "platform/CSdkManager.h"
#include "platform/DeviceServices.h"
#include "tables/SystemConfig.h"

namespace login {
namespace {

// These numbers are sent as the cmd parameter and are agreed with the server, so they cannot be
// renumbered here alone.
enum Command {
    kRegister = 1000,
    kLastServers = 1001,
    kServerList = 1002,
    kLogin = 1003,
    kGiftCode = 1007,
    kBindGuest = 1008,
    kAnnouncements = 1010,
};

enum AccountType { kGuest = 1, kNamed = 2, kChannel = 3 };

constexpr int kFirstSdkModeWithSecret = 3;

} // namespace

// Undoes what addStoreAccount appends, an underscore and the channel label. With the label "abc",
// "user7_abc" loses 4 of its 9 characters and leaves "user7". The end is cut by length without
// being compared, and a name shorter than that gives an empty uid instead of wrapping below zero.
void AccountEndpoint::takeStoreAccountName(const std::string& name) {
    store.uid = name.substr(0, name.size() - std::min(name.size(), m_context.channel.canal().size() + 1));
}

bool AccountEndpoint::needUseOfficialLogin() const {
    return m_context.channel.canal() != core::Channel::kStoreLabel;
}

std::string AccountEndpoint::osstr() const {
    switch (m_context.platform.device.operatingSystem()) {
        case platform::OperatingSystem::Android: return "Android";
        case platform::OperatingSystem::Windows: return "WIN";
        // Every system other than the two above is reported as IOS.
        default: return "IOS";
    }
}

Query AccountEndpoint::registration(const Credentials& account, const std::string& email) const {
    const std::string canal = m_context.channel.canal();
    Query query = command(kRegister).add("type", kNamed).add("osstr", canal).add("canal", canal);
    query.add("gameID", settings().gameId).add("imei", deviceOrSession()).add("ver", settings().verson);
    query.add("userName", account.userName).add("password", base::md5(account.passWord));
    return query.add("email", email).add("state", 1);
}

Query AccountEndpoint::lastServers() const {
    return command(kLastServers).add("gameID", 1).add("uuid", m_accounts.current.uuid);
}

Query AccountEndpoint::serverList() const {
    return command(kServerList).add("gameID", settings().gameId).add("ver", settings().verson);
}

// Uses the same command as login, but for the credentials passed in, not those of the current
// account, and always as a named account.
Query AccountEndpoint::accountCheck(const Credentials& account) const {
    Query query = command(kLogin).add("type", kNamed).add("osstr", osstr()).add("canal", m_context.channel.canal());
    query.add("gameID", settings().gameId).add("udid", deviceOrSession()).add("ver", settings().verson);
    return query.add("userName", account.userName)
        .add("password", base::md5(account.passWord))
        .add("serverID", serverId());
}

// The first case that fits decides the account type: the store's account, then an SDK, then a
// stored password, and a guest if there is none. The order matters, since a store account is used
// even when the channel also has an SDK. A guest sends no name, so only the device id in imei
// tells the server who it is.
Query AccountEndpoint::login() const {
    const core::Channel& channel = m_context.channel;
    const Credentials& account = m_accounts.current;
    Query query = command(kLogin).add("canal", channel.canal()).add("gameID", settings().gameId);
    query.add("imei", m_context.platform.device.getUDID()).add("ver", settings().verson);
    if (!needUseOfficialLogin()) {
        addStoreAccount(query.add("type", kChannel).add("tokenkey", store.uin));
    } else if (channel.hasSdk()) {
        query.add("type", kChannel).add("userName", channel.sdk->getsid());
        std::string secret = channel.sdk->getTokenSecret();
        std::erase(secret, ' ');
        // The secret is sent from mode 3 on; in mode 2 the session id goes alone as the user name.
        // Spaces are taken out of it beforehand.
        if (channel.sdkMode() >= kFirstSdkModeWithSecret) query.add("password", secret);
    } else if (!account.passWord.empty()) {
        query.add("type", kNamed).add("userName", account.userName).add("password", base::md5(account.passWord));
    } else {
        query.add("type", kGuest);
    }
    return query.add("serverID", serverId());
}

Query AccountEndpoint::giftCode(const std::string& code) const {
    const Credentials& account = m_accounts.current;
    Query query = command(kGiftCode).add("uuid", account.uuid).add("serverID", serverId());
    query.add("gameID", settings().gameId).add("channel", m_context.channel.canal()).add("cdKey", code);
    if (!needUseOfficialLogin()) return addStoreAccount(query);
    // A guest has no password, so no name is sent either and the uuid alone stands for the
    // account.
    if (!account.passWord.empty()) query.add("username", account.userName).add("password", account.passWord);
    return query;
}

Query AccountEndpoint::guestBinding(const Credentials& account, const std::string& email) const {
    // The same device id that login sends as imei, which is how the guest to be bound is
    // recognised.
    Query query = command(kBindGuest).add("imei", m_context.platform.device.getUDID());
    return query.add("username", account.userName).add("password", account.passWord).add("email", email);
}

Query AccountEndpoint::announcements() const {
    return command(kAnnouncements).add("gameID", settings().gameId);
}

Query AccountEndpoint::passwordRecovery(const std::string& userName) const {
    Query query = path("account/retrive.do").add("osstr", osstr()).add("canal", m_context.channel.canal());
    query.add("gameID", settings().gameId).add("udid", deviceOrSession()).add("ver", settings().verson);
    return query.add("username", userName);
}

// Goes to a path named after the channel, not to a command. The uid is repeated under three
// parameter names, whereas login passes uin as its token.
Query AccountEndpoint::storeServerList() const {
    const std::string canal = m_context.channel.canal();
    Query query = path(canal + "/server.do").add("udid", m_context.platform.device.getUDID()).add("osstr", osstr());
    addStoreAccount(query.add("canal", canal).add("gameid", settings().gameId)).add("state", 2);
    return query.add("token", store.uid)
        .add("SessionId", store.uid)
        .add("ver", settings().verson)
        .add("Uin", store.uid);
}

Query AccountEndpoint::storeLogin() const {
    Query query = path("account/login.do").add("osstr", osstr()).add("canal", m_context.channel.canal());
    query.add("gameid", settings().gameId).add("udid", m_context.platform.device.getUDID());
    return addStoreAccount(query.add("ver", settings().verson)).add("serverId", serverId());
}

const tables::SystemConfig& AccountEndpoint::settings() const {
    return m_context.tables.systemConfig();
}

// An empty path leaves the base address as it is: for the server list the query is that address
// with cmd set to 1002.
Query AccountEndpoint::command(int number) const {
    return path("").add("cmd", number);
}

Query AccountEndpoint::path(const std::string& path) const {
    // No separator is put in between, so the configured address has to end with one for paths such
    // as "account/login.do".
    return Query(settings().server().url + path);
}

// Changes the query it is given and returns that same object, so calls can be chained or the
// result ignored. Callers that return it by value hand out a copy, which is why a local query may
// be passed in.
Query& AccountEndpoint::addStoreAccount(Query& query) const {
    return query.add("username", store.uid + '_' + m_context.channel.canal())
        .add("password", settings().channelPassword);
}

// With an SDK its session id takes the place of the device id. login and guestBinding do not use
// this and always send the device id.
std::string AccountEndpoint::deviceOrSession() const {
    return m_context.channel.hasSdk() ? m_context.channel.sdk->getsid() : m_context.platform.device.getUDID();
}

// With no server chosen, or one without an id, the parameter is still sent, but empty.
std::string AccountEndpoint::serverId() const {
    return m_accounts.server && m_accounts.server->id ? std::to_string(*m_accounts.server->id) : "";
}

} // namespace login
