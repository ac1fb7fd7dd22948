#include "features/login/account/Accounts.h"

#include "base/Text.h"
#include "core/Context.h"
#include "core/StorageText.h"
#include "platform/KeyValueStore.h"

namespace login {
namespace {

using core::StoredValue;

constexpr auto kFirstRunMarker = "isHaveSaveFileXml";
constexpr auto kUserData = "userData";
constexpr auto kLastLoginData = "lastLoginData";
constexpr std::string_view kKeyPrefix = "key";
constexpr int kGuestLabel = 6000351;
constexpr std::size_t kStoredDigits = 14;

/// The id as it came: a number as a number, but for one longer than the store keeps exactly, which would be another
/// account's when read back.
StoredValue uuidOf(const Credentials& account) {
    const auto number = base::parseInteger(account.uuid);
    const bool fits = number && std::to_string(*number) == account.uuid &&
                      account.uuid.size() - (account.uuid.front() == '-') <= kStoredDigits;
    return account.isUuidNumber && fits ? StoredValue(static_cast<double>(*number)) : StoredValue(account.uuid);
}

} // namespace

void Accounts::getCache() {
    userData = {{std::string(kGuestKey), newGuest()}};
    current = newGuest();
    server.reset();
    isHaveSaveLastLoginXml = false;

    platform::KeyValueStore& store = m_context.platform.store;
    if (!store.getBool(kFirstRunMarker)) return store.setBool(kFirstRunMarker, true);
    readUserData();
    readLastLoginData();
}

void Accounts::readUserData() {
    const auto stored = core::S2T(m_context.platform.store.getString(kUserData)).value_or(StoredValue());
    bool holdsPassword = false;
    for (const auto& [key, record] : stored.fields()) {
        if (!key.starts_with(kKeyPrefix)) continue;
        holdsPassword |= record.has("passWord");
        userData[key.substr(kKeyPrefix.size())] = {
            readCredentials(record, key),
            record["isdefault"].flag(),
            record["pic"].text(),
            record["roleName"].text(),
            record.has("level") ? std::optional(record["level"].integer()) : std::nullopt,
            record["vipLevel"].integer(),
            record["serverName"].text()};
    }
    if (holdsPassword) writeUserData();
}

void Accounts::readLastLoginData() {
    const auto stored = core::S2T(m_context.platform.store.getString(kLastLoginData));
    if (!stored || !stored->has("userName")) return;
    const StoredValue& record = *stored;
    current = readCredentials(record, kLastLoginData);
    // No server chosen yet is stored as empty texts.
    if (record["severId"].isNumber()) {
        server = {record["severId"].integer(), record["severName"].text(), record["serverip"].text(),
                  record["serverport"].integer(), record["status"].integer()};
    }
    isHaveSaveLastLoginXml = true;
    if (record.has("passWord")) writeLastLoginData();
}

void Accounts::writeUserData() const {
    StoredValue all;
    for (const auto& [name, account] : userData) {
        const std::string key = std::string(kKeyPrefix) + name;
        StoredValue record = storeCredentials(account, key);
        record.set("isdefault", account.isdefault).set("pic", account.pic).set("roleName", account.roleName);
        record.set("vipLevel", account.vipLevel).set("serverName", account.serverName);
        if (account.level) record.set("level", *account.level);
        all.set(key, std::move(record));
    }
    m_context.platform.store.setString(kUserData, T2S(all));
}

void Accounts::writeLastLoginData() const {
    StoredValue record = storeCredentials(current, kLastLoginData);
    if (server) {
        record.set("severId", server->id.value_or(0)).set("severName", server->name).set("status", server->status);
        record.set("serverip", server->ip).set("serverport", server->port);
    } else {
        for (const char* field : {"severId", "severName", "serverip", "serverport", "status"}) record.set(field, "");
    }
    m_context.platform.store.setString(kLastLoginData, T2S(record));
}

void Accounts::adopt(const Credentials& account) {
    current = account;
    userData[account.userName] = {account};
    writeUserData();
}

void Accounts::adoptForGuest(const Credentials& account, const std::string& roleName) {
    current = account;
    userData[account.userName] = {account};
    userData[account.userName].roleName = roleName;
    userData[std::string(kGuestKey)] = newGuest();
    writeUserData();
    writeLastLoginData();
}

StoredAccount* Accounts::currentRecord() {
    for (auto& [key, account] : userData) {
        if (account.userName == current.userName) return &account;
    }
    return nullptr;
}

void Accounts::forget(const std::string& key) {
    if (userData.erase(key) == 0) return;
    m_context.platform.credentials.remove(std::string(kKeyPrefix) + key);
    writeUserData();
    forgotten();
}

StoredAccount Accounts::newGuest() const {
    return {{m_context.texts.getbyKey(kGuestLabel)}, true};
}

Credentials Accounts::readCredentials(const StoredValue& record, const std::string& key) const {
    const StoredValue& uuid = record["uuid"];
    const bool isNumber = uuid.isNumber();
    // An old text may still hold its password.
    return {record["userName"].text(),
            record.has("passWord") ? record["passWord"].text() : m_context.platform.credentials.read(key).value_or(""),
            isNumber ? T2S(uuid) : uuid.text(), isNumber};
}

StoredValue Accounts::storeCredentials(const Credentials& account, const std::string& key) const {
    platform::TextStore& passwords = m_context.platform.credentials;
    if (passwords.read(key).value_or("") != account.passWord) {
        account.passWord.empty() ? passwords.remove(key) : passwords.write(key, account.passWord);
    }
    return StoredValue().set("userName", account.userName).set("uuid", uuidOf(account));
}

} // namespace login
