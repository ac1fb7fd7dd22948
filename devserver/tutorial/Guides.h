#pragma once

#include "base/Connection.h"
#include "devserver/state.pb.h"
#include "protocol/help.pb.h"

namespace devserver {

class Campaign;
struct Context;
class Grant;
class Session;

/// Names the tutorial guide that is due. The client never reports a guide's end, so the stand-in infers it: each of
/// the four of the tutorial's stage counts as finished once its card is done with, the first draw once a diamond
/// one-draw has been made. It also hands out what the later guides teach on.
class Guides {
public:
    Guides(Context& context, Campaign& campaign);

    /// Pushes the guide that has become due since the client last heard of one.
    void tellDue(Session& session);
    /// What a level-up brings for the guides: the skill card whose grade-up is taught at level 10.
    static void addLevelGifts(Context& context, const state::Account& account, Grant& grant, int before, int after);

private:
    void listDue(Session& session, const proto::help::CTSGetAllHelp& request);
    /// The altar opens with the end of the tutorial's stage, so that its guide follows the boss at once.
    void openAltar(Session& session);
    /// The hero whose level-up is taught past stage 8, with a potion to feed it.
    void giveHeroOfLevelUp(Session& session);

    Context& m_context;
    base::Connection m_onCardResolved;
};

} // namespace devserver
