#pragma once

#include "base/Connection.h"

namespace devserver {

struct Context;
class Session;

/// Tells the client what its account holds, and lets stamina come back with time.
class Belongings {
public:
    explicit Belongings(Context& context);

private:
    void bindCollections();
    void bindFormations();
    void restoreStamina(Session& session);

    Context& m_context;
    base::Connection m_onTick;
};

} // namespace devserver
