/*
 * Stores identities in the world database and login tokens in a map of its own. A key with a
 * prefix or an encoded channel label leads to an identity, and the identity to an account id.
 * Tokens are gone after a restart, so players must then log in again.
 */
#include "devserver/login/Identities.h"

#include "base/Digest.h"
#include "base/Url.h"
#include "devserver/Context.h"
#include "devserver/Records.h"

namespace devserver {
namespace {

std::string newSecret() {
    return base::toHex(base::secureRandomBytes(16));
}

} // namespace

std::string Identities::channelKey(const std::string& canal, const std::string& user) {
    // The first plain slash ends the label: "a/b" with user "c" gives "a%2Fb/c", while "a" with
    // "b/c" gives "a/b/c".
    return base::percentEncode(canal) + '/' + user;
}

state::Identity* Identities::find(const std::string& key) const {
    return findRecord(*m_context.database.world().mutable_identities(), &state::Identity::key, key);
}

// Does not look for a duplicate key, so callers call find() first.
state::Identity& Identities::add(const std::string& key, std::int64_t accountId) {
    state::Identity& identity = *m_context.database.world().add_identities();
    identity.set_key(key);
    identity.set_accountid(accountId);
    return identity;
}

void Identities::setPassword(state::Identity& identity, const std::string& digest) {
    identity.set_salt(newSecret());
    identity.set_passwordhash(base::sha256(identity.salt() + digest));
}

bool Identities::hasPassword(const state::Identity& identity, const std::string& digest) {
    return identity.passwordhash() == base::sha256(identity.salt() + digest);
}

std::string Identities::issueToken(std::int64_t accountId) {
    return m_tokens[accountId] = newSecret();
}

std::int64_t Identities::accountOf(const std::string& token) const {
    for (const auto& [accountId, current] : m_tokens) {
        if (current == token) return accountId;
    }
    return 0;
}

} // namespace devserver
