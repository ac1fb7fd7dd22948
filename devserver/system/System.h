#pragma once

#include "protocol/sys.pb.h"

namespace devserver {

struct Context;
class Session;

/// The heartbeat and the function-use notice.
class System {
public:
    explicit System(Context& context);

private:
    void beat(Session& session, const proto::sys::CTSBeat& request);
    /// Nothing to do: the stand-in keeps no statistics.
    void noteFunctionUse(Session& session, const proto::sys::CTSFunctionUse& request);

    Context& m_context;
};

} // namespace devserver
