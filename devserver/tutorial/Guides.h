#pragma once

#include "base/Connection.h"

namespace devserver {

class Campaign;
struct Context;

/// Names the tutorial guide that is due. The client never reports a guide's end, so each of the four counts as
/// finished once its card of the tutorial's stage is done with.
class Guides {
public:
    Guides(Context& context, Campaign& campaign);

private:
    base::Connection m_onCardResolved;
};

} // namespace devserver
