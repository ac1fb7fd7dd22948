#pragma once

#include "base/Log.h"
#include "base/Random.h"
#include "base/Signal.h"
#include "devserver/Clock.h"
#include "devserver/Database.h"
#include "devserver/HttpRouter.h"
#include "devserver/MessageRouter.h"
#include "devserver/Options.h"
#include "devserver/Sessions.h"

namespace tables {
class Tables;
}

namespace devserver {

/// What every feature of the stand-in is built with.
struct Context {
    const tables::Tables& tables;
    const base::Log& log;
    Clock now;
    Options options;

    base::Random random{options.seed};
    Database database;
    MessageRouter socket{log};
    HttpRouter http{log};
    /// For pushing to players other than the one whose request is being handled.
    Sessions sessions;
    /// Raised many times a second for each session that is logged in: for what time alone brings about.
    base::Signal<Session&> ticked;
    /// A member is logging in: the account's record is about to go out.
    base::Signal<Session&> loggingIn;
    /// An award block that changes the player's stamina has gone out, or is about to go out in a reply.
    base::Signal<Session&, const state::Account&> staminaChanged;
};

} // namespace devserver
