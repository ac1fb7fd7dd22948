#pragma once

#include "base/Connection.h"
#include "protocol/help.pb.h"

namespace devserver {

class Campaign;
struct Context;
class Session;

/// Names the tutorial guide that is due. The client never reports a guide's end, so each of the four counts as
/// finished once its card of the tutorial's stage is done with.
class Guides {
public:
    Guides(Context& context, Campaign& campaign);

private:
    void listDue(Session& session, const proto::help::CTSGetAllHelp& request);
    /// After each card of the tutorial's stage.
    void tellDue(Session& session);

    base::Connection m_onCardResolved;
};

} // namespace devserver
