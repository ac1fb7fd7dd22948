#pragma once

#include "devserver/login/Identities.h"

namespace devserver {

class Session;

/// The member login on the game socket, and a member's name and portrait.
class Members {
public:
    Members(Context& context, Identities& identities);

private:
    void logIn(Session& session, const proto::member::CTSmemberLogin& request);
    void takeFirstName(Session& session, const proto::member::CTSIntitle& request);
    void rename(Session& session, const proto::member::CTSUpdatetitle& request);
    void setPortrait(Session& session, const proto::member::CTSIntihead& request);
    void setName(state::Account& account, const std::string& name);

    Context& m_context;
    Identities& m_identities;
};

} // namespace devserver
