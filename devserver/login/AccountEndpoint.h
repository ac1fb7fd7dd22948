#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/Signal.h"
#include "devserver/login/Identities.h"

namespace devserver {

struct HttpRequest;
class Session;

/// Registers accounts and logs them in. Guests and channel users get an account at their first login.
class AccountEndpoint {
public:
    /// The one gift code; it is worth this many diamonds, once to each account.
    static constexpr const char* kGiftCode = "OLYMPUS";
    static constexpr int kGiftDiamonds = 500;

    AccountEndpoint(Context& context, Identities& identities);

private:
    using Json = nlohmann::json;

    Json registerAccount(const HttpRequest& request);
    Json logIn(const HttpRequest& request);
    Json logInAtStore(const HttpRequest& request);
    Json lastServers(const HttpRequest& request);
    Json bindGuest(const HttpRequest& request);
    Json recoverPassword(const HttpRequest& request);
    Json redeemGiftCode(const HttpRequest& request);
    state::Identity* identityOf(const HttpRequest& login);
    state::Identity& findOrCreate(const std::string& key);
    void payOwedGifts(Session& session);

    Context& m_context;
    Identities& m_identities;
    base::Connection m_onTick;
};

} // namespace devserver
