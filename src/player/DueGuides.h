#pragma once

#include "base/Signal.h"

namespace core {
struct Context;
}
namespace proto::help {
class HelpGBP;
class STCGetAllHelp;
} // namespace proto::help

namespace player {

class Functions;

/// Starts or queues the guides that the server says are due.
class DueGuides {
public:
    DueGuides(core::Context& context, const Functions& functions);

    /// Asks for the list; once a login, from the city.
    void CTSgetplayerGuide();
    void clear() { m_hasHadList = false; }

    /// The login's first list named no guide, so those with a trigger of their own get their turn. The first one that
    /// fires sets the flag, which also keeps the sign-in from opening.
    base::Signal<bool&> triggersDue;

private:
    void saveGuide(const proto::help::STCGetAllHelp& list);
    bool startOrQueue(const proto::help::HelpGBP& help);

    core::Context& m_context;
    const Functions& m_functions;
    bool m_hasHadList = false;
};

} // namespace player
