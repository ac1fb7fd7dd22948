/*
 * Answers the HTTP requests that create accounts, log them in and hand out the gift code, replying
 * in JSON with a numeric state. An identity, found by its key, leads to a game account;
 * findOrCreate() makes both when the key is new. A login ends in a token from Identities, which
 * the game socket later accepts as proof of the account. Gifts cross over the other way: a request
 * here marks one as owed, and a tick of the player's session pays it.
 */
#include "devserver/login/AccountEndpoint.h"

#include <nlohmann/json.hpp>

#include "base/Digest.h"
#include "base/Text.h"
#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/account/NewAccount.h"

namespace devserver {
namespace {

// A parameter that does not parse as a number counts as 0. As a server id that means none, and
// lastServers() leaves such identities out.
std::int64_t numberOf(const HttpRequest& request, std::string_view name) {
    return base::parseInteger(request.param(name)).value_or(0);
}

} // namespace

AccountEndpoint::AccountEndpoint(Context& context, Identities& identities)
    : m_context(context),
      m_identities(identities),
      m_onTick(context.ticked.connect([this](Session& session) { payOwedGifts(session); })) {
    // Wraps a member function as an HTTP handler, so that the methods below deal in JSON and the
    // text is made in one place.
    const auto serve = [this](Json (AccountEndpoint::*handler)(const HttpRequest&)) {
        return [this, handler](const HttpRequest& request) { return HttpResponse{(this->*handler)(request).dump()}; };
    };
    context.http.onCommand(1000, serve(&AccountEndpoint::registerAccount));
    context.http.onCommand(1001, serve(&AccountEndpoint::lastServers));
    context.http.onCommand(1003, serve(&AccountEndpoint::logIn));
    context.http.onCommand(1007, serve(&AccountEndpoint::redeemGiftCode));
    context.http.onCommand(1008, serve(&AccountEndpoint::bindGuest));
    context.http.onPath("/account/retrive.do", serve(&AccountEndpoint::recoverPassword));
    context.http.onPath("/account/login.do", serve(&AccountEndpoint::logInAtStore));
}

nlohmann::json AccountEndpoint::registerAccount(const HttpRequest& request) {
    const std::string key = Identities::namedKey(request.param("userName"));
    if (request.param("userName").empty() || request.param("password").empty()) return {{"loginState", 5}};
    // This has to come before findOrCreate(), which would return the existing identity and let the
    // new password replace its old one.
    if (m_identities.find(key)) return {{"loginState", 3}};
    state::Identity& identity = findOrCreate(key);
    Identities::setPassword(identity, request.param("password"));
    identity.set_email(request.param("email"));
    return {{"loginState", 0}, {"uuid", identity.accountid()}};
}

nlohmann::json AccountEndpoint::logIn(const HttpRequest& request) {
    state::Identity* identity = identityOf(request);
    if (!identity) return {{"loginState", 1}};
    // The login form only checks an account, and names the device otherwise than the enter button does.
    if (request.param("udid").empty()) identity->set_lastserver(static_cast<int>(numberOf(request, "serverID")));
    // Each successful login issues a new token, which ends the one the account had before.
    return {
        {"loginState", 0}, {"uuid", identity->accountid()}, {"token", m_identities.issueToken(identity->accountid())}};
}

// Type 2 is a named account, which must exist and match its password. Type 1 is a guest known by
// imei, and anything else is a channel user; both are created when unknown. Null means a failed
// login.
state::Identity* AccountEndpoint::identityOf(const HttpRequest& login) {
    const std::string type = login.param("type");
    if (type == "2") {
        state::Identity* named = m_identities.find(Identities::namedKey(login.param("userName")));
        return named && Identities::hasPassword(*named, login.param("password")) ? named : nullptr;
    }
    // Channel clients spell the parameter in either of two ways. Joining the two takes whichever
    // was sent.
    const std::string user = type == "1" ? login.param("imei") : login.param("userName") + login.param("username");
    if (user.empty()) return nullptr;
    return &findOrCreate(type == "1" ? Identities::guestKey(user) : Identities::channelKey(login.param("canal"), user));
}

nlohmann::json AccountEndpoint::logInAtStore(const HttpRequest& request) {
    if (request.param("username").empty()) return {{"status", 7}};
    // Builds the same key as identityOf() does for a channel user, so both logins reach the same
    // account.
    const auto& identity = findOrCreate(Identities::channelKey(request.param("canal"), request.param("username")));
    return {{"status", 0}, {"token", m_identities.issueToken(identity.accountid())}};
}

nlohmann::json AccountEndpoint::lastServers(const HttpRequest& request) {
    // Made an array from the start, so that an account without a last server gets [] and not null.
    Json played = Json::array();
    for (const state::Identity& identity : m_context.database.world().identities()) {
        if (identity.accountid() != numberOf(request, "uuid") || identity.lastserver() == 0) continue;
        played.push_back({{"ServerID", identity.lastserver()},
                          {"date", m_context.database.findAccount(identity.accountid())->lastloginday()}});
    }
    return played;
}

nlohmann::json AccountEndpoint::bindGuest(const HttpRequest& request) {
    const std::string key = Identities::namedKey(request.param("username"));
    state::Identity* guest = m_identities.find(Identities::guestKey(request.param("imei")));
    // The name is checked before the guest, so a taken name answers 3 even when the device is
    // unknown.
    if (m_identities.find(key)) return {{"bindState", 3}};
    if (!guest) return {{"bindState", 2}};
    // The identity keeps its account and only changes its key, so progress is kept. The device's
    // guest key is then free, and a later guest login from it starts a new account.
    guest->set_key(key);
    guest->set_email(request.param("email"));
    // The password is hashed here because setPassword() takes an MD5 digest; registerAccount()
    // passes its parameter on as it came.
    Identities::setPassword(*guest, base::md5(request.param("password")));
    return {{"bindState", 0}, {"uuid", guest->accountid()}};
}

/// The stand-in sends no mail.
nlohmann::json AccountEndpoint::recoverPassword(const HttpRequest& request) {
    const state::Identity* identity = m_identities.find(Identities::namedKey(request.param("username")));
    if (!identity) return {{"status", 11}};
    return {{"status", identity->email().empty() ? 12 : 0}};
}

nlohmann::json AccountEndpoint::redeemGiftCode(const HttpRequest& request) {
    state::Account* account = m_context.database.findAccount(numberOf(request, "uuid"));
    const state::Identity* named = m_identities.find(Identities::namedKey(request.param("username")));
    if (!account || (named && !Identities::hasPassword(*named, base::md5(request.param("password")))))
        return {{"result", 2}};
    if (request.param("cdKey") != kGiftCode) return {{"result", 0}};
    // Asks whether the field was ever set, not whether it is true. It stays set after the gift is
    // paid, which keeps the code to one use per account.
    if (account->has_isgiftowed()) return {{"result", 4}};
    account->set_isgiftowed(true);
    return {{"result", 3}};
}

void AccountEndpoint::payOwedGifts(Session& session) {
    if (!session.account().isgiftowed()) return;
    // Set to false and not cleared, since a cleared field would let redeemGiftCode() accept the
    // code again.
    session.account().set_isgiftowed(false);
    Grant(m_context, session.account()).add(proto::award::GOLD, kGiftDiamonds).push(session);
}

state::Identity& AccountEndpoint::findOrCreate(const std::string& key) {
    if (state::Identity* known = m_identities.find(key)) return *known;
    return m_identities.add(key, createAccount(m_context, m_context.options.startLevel).id());
}

} // namespace devserver
