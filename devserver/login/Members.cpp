/*
 * Takes a token from the HTTP login and ties the socket session to its account, then lets the
 * member choose a name and a portrait. setName() holds the rules for names, for the free first one
 * and the paid change alike.
 */
#include "devserver/login/Members.h"

#include "base/Text.h"
#include "base/Utf8.h"
#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "tables/Avatars.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::member;
namespace code = proto::code;

constexpr int kRenamePrice = 500;
// Compared with base::utf8::length(), not with the size in bytes.
constexpr std::size_t kLongestName = 18;

} // namespace

Members::Members(Context& context, Identities& identities) : m_context(context), m_identities(identities) {
    context.socket.bind(code::MEMBER_LOGIN, this, &Members::logIn);
    context.socket.bind(code::MEMBER_INTITLE, this, &Members::takeFirstName);
    context.socket.bind(code::MEMBER_UPDATETITLE, this, &Members::rename);
    context.socket.bind(code::MEMBER_INTIHEAD, this, &Members::setPortrait);
}

void Members::logIn(Session& session, const CTSmemberLogin& request) {
    const std::int64_t id = m_identities.accountOf(request.key());
    // The channel store's client names no account id.
    const auto claimed = base::parseInteger(request.account()).value_or(0);
    // An account id that is missing or not a number counts as 0 and is let through. With a token
    // of account 7, a claim of "" or "7" passes and "8" is refused.
    require(id != 0 && (claimed == 0 || claimed == id), proto::error::LOGIN);
    session.logIn(id);
    // Listeners run when the session has its account but before the reply copies the member, so
    // what they change in it reaches the client.
    m_context.loggingIn(session);

    state::Account& account = session.account();
    const int today = dayOf(m_context.now());
    STCmemberLogin reply;
    reply.set_isnewmember(account.member().name().empty());
    // Compared before lastloginday is set to today below; the other way round, no login would
    // count as the day's first.
    reply.set_isfirstlogin(account.lastloginday() != today);
    *reply.mutable_member() = account.member();
    account.set_lastloginday(today);
    session.reply(reply);
}

void Members::takeFirstName(Session& session, const CTSIntitle& request) {
    state::Account& account = session.account();
    // A second request, from a second tap, only hears the name again.
    if (account.member().name().empty()) setName(account, request.name());
    STCIntitle reply;
    reply.set_name(account.member().name());
    session.reply(reply);

    STCmemberRegister registered;
    *registered.mutable_member() = account.member();
    session.push(code::MEMBER_REGISTER, registered);
}

void Members::rename(Session& session, const CTSUpdatetitle& request) {
    // A name that setName() refuses costs nothing, as the charge comes after it.
    setName(session.account(), request.name());
    Grant(m_context, session.account()).charge(proto::award::GOLD, kRenamePrice).push(session);
    STCUpdatetitle reply;
    reply.set_name(request.name());
    session.reply(reply);
}

void Members::setPortrait(Session& session, const CTSIntihead& request) {
    // Text that is not a number becomes 0 and is then looked up in the table like any other id.
    const auto id = base::parseInteger(request.headportrait()).value_or(0);
    require(m_context.tables.headportraitCofig().all().find(static_cast<int>(id)), proto::error::PARAM);
    session.account().mutable_member()->set_headportrait(request.headportrait());
    STCIntihead reply;
    reply.set_headportrait(request.headportrait());
    session.reply(reply);
}

void Members::setName(state::Account& account, const std::string& name) {
    require(!name.empty() && base::utf8::length(name) <= kLongestName, proto::error::NAME_CANT_USE);
    // The scan takes in the account itself, so renaming to one's present name is refused too. The
    // comparison is exact.
    for (const state::Account& other : m_context.database.world().accounts()) {
        require(other.member().name() != name, proto::error::NAME_CANT_USE);
    }
    account.mutable_member()->set_name(name);
}

} // namespace devserver
