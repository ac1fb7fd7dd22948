#pragma once

#include "base/Connection.h"
#include "devserver/state.pb.h"
#include "protocol/member.pb.h"

namespace devserver {

struct Context;
class Session;

/// Lets stamina come back with time, up to the account's most, and tells the player when the next point comes each
/// time the stamina changes.
class Stamina {
public:
    explicit Stamina(Context& context);

private:
    void restore(Session& session);
    void tellNextPoint(Session& session, const proto::member::CTSResToken& request);
    proto::member::STCResToken nextPoint(const state::Account& account) const;

    Context& m_context;
    base::Connection m_onTick;
    base::Connection m_onChange;
};

} // namespace devserver
