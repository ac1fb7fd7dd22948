#pragma once

#include "base/Connection.h"

namespace devserver {

struct Context;

/// Fills the notice lines of a lonely server: a greeting, and then tales of other players.
class Notices {
public:
    explicit Notices(Context& context);

private:
    base::Connection m_onTick;
};

} // namespace devserver
