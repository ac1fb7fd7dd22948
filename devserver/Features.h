#pragma once

#include "devserver/Context.h"
#include "devserver/battle/Battles.h"
#include "devserver/system/System.h"
#include "devserver/update/UpdateEndpoint.h"

namespace devserver {

/// The stand-in's features, one line each. A feature binds its handlers when it is built, and may use those above it.
struct Features {
    Context& context;

    System system{context};
    UpdateEndpoint updates{context};
    Battles battles{context};
};

} // namespace devserver
