#pragma once

#include "base/Connection.h"

namespace devserver {

struct Context;
class Session;

/// Lets stamina come back with time, up to the account's most.
class Stamina {
public:
    explicit Stamina(Context& context);

private:
    void restore(Session& session);

    Context& m_context;
    base::Connection m_onTick;
};

} // namespace devserver
