#pragma once

#include <map>
#include <string>

#include "devserver/state.pb.h"

namespace devserver {

struct Context;

/// Who may log in to which account. Passwords are kept as salted hashes, tokens only in memory.
class Identities {
public:
    explicit Identities(Context& context) : m_context(context) {}

    static std::string guestKey(const std::string& deviceId) { return "guest:" + deviceId; }
    static std::string namedKey(const std::string& userName) { return "named:" + userName; }
    /// The channel's label is encoded, so that no channel's key can be another channel's, a guest's or a named one's.
    static std::string channelKey(const std::string& canal, const std::string& user);

    /// Null when there is none.
    state::Identity* find(const std::string& key) const;
    state::Identity& add(const std::string& key, std::int64_t accountId);

    /// Passwords travel as their MD5 digest.
    static void setPassword(state::Identity& identity, const std::string& digest);
    static bool hasPassword(const state::Identity& identity, const std::string& digest);

    /// Replaces the account's earlier token.
    std::string issueToken(std::int64_t accountId);
    /// 0 for a token that is not current.
    std::int64_t accountOf(const std::string& token) const;

private:
    Context& m_context;
    std::map<std::int64_t, std::string> m_tokens;
};

} // namespace devserver
